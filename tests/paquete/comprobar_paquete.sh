#!/usr/bin/env bash
# Builds the Debian package from a finished build and inspects it: file list,
# control fields, the menu entry, the manual page, and that both programs run
# from the unpacked tree for a user with no data root yet.
#   comprobar_paquete.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallo() { echo "FALLO: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/salida" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fallo "cpack"; }
arch=$(dpkg --print-architecture)
deb="$tmp/salida/voltrix_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$tmp/salida"; fallo "no está $deb"; }

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = voltrix ] || fallo "Package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fallo "Version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fallo "Architecture"
depende=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6gui6 qt6-translations-l10n \
         libdxflib3 libxlsxwriter4; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depende" || fallo "Depends no nombra $d: $depende"
done
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fallo "Description"

# File list: everything under /usr, and the pieces a desktop expects.
dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/lista"
grep -v '^\./usr/' "$tmp/lista" | grep -vx '\./' && fallo "archivos fuera de /usr"
for f in ./usr/bin/voltrix ./usr/bin/voltrix-cli \
         ./usr/share/applications/voltrix.desktop \
         ./usr/share/icons/hicolor/scalable/apps/voltrix.svg \
         ./usr/share/icons/hicolor/48x48/apps/voltrix.png \
         ./usr/share/icons/hicolor/256x256/apps/voltrix.png \
         ./usr/share/man/man1/voltrix-cli.1.gz \
         ./usr/share/doc/voltrix/README.md ./usr/share/doc/voltrix/copyright \
         ./usr/share/doc/voltrix/FUENTES-DATOS.md; do
  grep -qx -- "$f" "$tmp/lista" || fallo "falta $f"
done

dpkg-deb -x "$deb" "$tmp/raiz"
desktop-file-validate "$tmp/raiz/usr/share/applications/voltrix.desktop" || fallo "desktop-file-validate"
grep -q '^Categories=.*Office;.*Engineering;' "$tmp/raiz/usr/share/applications/voltrix.desktop" || fallo "Categories"
# PNG width and height, big-endian, at bytes 16-23.
[ "$(od -An -tx1 -j16 -N8 "$tmp/raiz/usr/share/icons/hicolor/48x48/apps/voltrix.png" | tr -d ' \n')" = 0000003000000030 ] ||
  fallo "el icono de 48x48 no mide 48x48"

# The manual page is voltrix-cli's own help.
zcat "$tmp/raiz/usr/share/man/man1/voltrix-cli.1.gz" >"$tmp/man"
grep -q '^\.TH VOLTRIX-CLI 1' "$tmp/man" || fallo "cabecera del manual"
for orden in exportar importar comprobar; do grep -q "$orden" "$tmp/man" || fallo "el manual no nombra $orden"; done

# Both programs start from the unpacked tree for a user without a data root.
export HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/.config" XDG_DATA_HOME="$tmp/casa/.local/share"
unset VOLTRIX_HOME
mkdir -p "$HOME"
[ "$("$tmp/raiz/usr/bin/voltrix-cli" version)" = "$version" ] || fallo "voltrix-cli version"
"$tmp/raiz/usr/bin/voltrix-cli" init >"$tmp/init" || fallo "voltrix-cli init"
[ -f "$XDG_DATA_HOME/Voltrix/Voltrix/BD/Voltrix.mdb" ] || { cat "$tmp/init"; fallo "no se creó la carpeta de datos"; }
# The window program starts and stays up (offscreen) until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 "$tmp/raiz/usr/bin/voltrix" >"$tmp/gui.log" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { cat "$tmp/gui.log"; fallo "voltrix terminó con $rc al arrancar"; }
echo "paquete correcto: $(basename "$deb")"
