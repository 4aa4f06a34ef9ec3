#!/usr/bin/env bash
# Voltrix developer script.
#   ./build.sh run    install the Debian packages, build, and start the program
#   ./build.sh test   install the Debian packages, build, and run every test (headless)
#   ./build.sh bench  build and run the benchmarks
#   ./build.sh deb    build the Debian package build/voltrix_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")"

# postgresql and libqt6sql6-psql: the tests run the shared suites on a private server of their
# own too (tests/support/pg_prueba.sh); a cluster the package may start is never used.
# file: CPack's Debian generator reads the programs' shared-library dependencies with it.
# pkgconf: CMake finds dxflib and libxlsxwriter through pkg-config; zlib1g-dev: libxlsxwriter links
# zlib but its package does not bring the development link.
# libpq-dev: bulk copy to a server (COPY ... FROM STDIN). libdxflib-dev, libxlsxwriter-dev: the
# DXF and spreadsheet exports; python3-ezdxf and python3-openpyxl read them back in the tests.
# qt6-tools-dev and qt6-l10n-tools: the Basque catalogue (CMake's Linguist tools stop without
# lupdate/lrelease). libxml2-utils: xmllint checks the SVG export in the tests.
PAQUETES=(qt6-base-dev libqt6sql6-sqlite libqt6sql6-psql postgresql libpq-dev qt6-svg-dev qt6-translations-l10n
          libgif-dev libxml2-dev cmake ninja-build g++ pkgconf file poppler-utils xvfb xauth imagemagick fonts-dejavu-core
          libbenchmark-dev dpkg-dev desktop-file-utils chromium
          libdxflib-dev libxlsxwriter-dev zlib1g-dev python3-ezdxf python3-openpyxl
          qt6-tools-dev qt6-l10n-tools libxml2-utils)

instalar() {
  local faltan=()
  for p in "${PAQUETES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  [ ${#faltan[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
}

construir() {
  local extra=()
  command -v ccache >/dev/null && extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build -G Ninja "${extra[@]}" "$@" >/dev/null
  cmake --build build
}

case "${1:-}" in
  run)
    instalar
    construir
    exec ./build/bin/voltrix
    ;;
  test)
    instalar
    construir
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
  bench)
    instalar
    construir -DVOLTRIX_BENCH=ON
    for b in build/bin/bench_*; do "$b"; done
    ;;
  deb)
    instalar
    construir
    (cd build && cpack -G DEB)
    ls build/voltrix_*.deb
    ;;
  *)
    echo "Uso: ./build.sh run | test | bench | deb" >&2
    exit 2
    ;;
esac
