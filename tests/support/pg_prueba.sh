#!/usr/bin/env bash
# A private PostgreSQL server for the tests.
#
#   pg_prueba.sh arrancar DIR   start a fresh server; DIR/uri holds its base libpq URI
#   pg_prueba.sh parar DIR      stop it and remove everything it left (idempotent)
#
# DIR is the control folder the tests are given (VOLTRIX_PRUEBA_PG=DIR). The server itself
# (cluster, Unix socket, log) lives in a folder of its own made with mktemp under /tmp: the
# socket path stays well under the 107-byte limit of a Unix socket whatever the build tree's
# path, and when run as root the unprivileged server user can reach it without loosening the
# permissions of anybody's folders. DIR/servidor names that folder so that parar finds it.
#
# The server listens on no TCP port, only on its own socket, trusts local connections (it is
# reachable by nobody else), runs with fsync off and superuser "voltrix".
set -euo pipefail

USUARIO_BD=voltrix
PREFIJO_SERVIDOR=/tmp/voltrix-pg.

fallo() {
  echo "pg_prueba: $*" >&2
  exit 1
}

binarios() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -z "$bin" ] && command -v initdb >/dev/null; then
    bin=$(dirname "$(command -v initdb)")
  fi
  [ -n "$bin" ] && [ -x "$bin/initdb" ] && [ -x "$bin/pg_ctl" ] ||
    fallo "no se encuentra PostgreSQL (initdb, pg_ctl); instale el paquete postgresql"
  echo "$bin"
}

# Runs a server program as the owner of the server folder: itself for a normal user, an
# unprivileged account when we are root (initdb and postgres refuse to run as root).
como_servidor() {
  if [ "$(id -u)" -eq 0 ]; then
    if command -v runuser >/dev/null; then
      runuser -u nobody -- "$@"
    else
      setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    fi
  else
    "$@"
  fi
}

# A port number no other server on this machine is using: the socket is private anyway, but
# the number also keys the server's shared memory, so keep clear of other copies.
puerto_libre() {
  local p
  for _ in $(seq 1 50); do
    p=$((20000 + RANDOM % 40000))
    ls /tmp/.s.PGSQL."$p" /var/run/postgresql/.s.PGSQL."$p" >/dev/null 2>&1 && continue
    ls "$PREFIJO_SERVIDOR"*/.s.PGSQL."$p" >/dev/null 2>&1 && continue
    (exec 3<>/dev/tcp/127.0.0.1/"$p") 2>/dev/null && continue
    echo "$p"
    return 0
  done
  fallo "no se encuentra un puerto libre"
}

# The server folder recorded in DIR, only when it is one of ours.
servidor_de() {
  local dir=$1 srv
  [ -f "$dir/servidor" ] || return 1
  srv=$(cat "$dir/servidor")
  case "$srv" in
    "$PREFIJO_SERVIDOR"*) ;;
    *) return 1 ;;
  esac
  [[ "$srv" != *..* ]] || return 1
  [ -d "$srv" ] && [ ! -L "$srv" ] || return 1
  echo "$srv"
}

parar() {
  local dir=$1 srv bin pid
  if srv=$(servidor_de "$dir"); then
    if [ -f "$srv/datos/postmaster.pid" ]; then
      bin=$(binarios)
      (cd "$srv" && como_servidor "$bin/pg_ctl" stop -D "$srv/datos" -m immediate -w -t 30 >/dev/null 2>&1) || true
      # A server that pg_ctl could not stop is still ours: never leave it behind.
      if [ -f "$srv/datos/postmaster.pid" ]; then
        pid=$(head -n 1 "$srv/datos/postmaster.pid" 2>/dev/null || true)
        if [[ "$pid" =~ ^[0-9]+$ ]] && kill -0 "$pid" 2>/dev/null; then
          kill -QUIT "$pid" 2>/dev/null || true
          sleep 1
          kill -KILL "$pid" 2>/dev/null || true
        fi
      fi
    fi
    rm -rf -- "$srv"
  fi
  rm -rf -- "$dir"
}

arrancar() {
  local dir=$1 bin srv puerto locale
  bin=$(binarios)
  # A server left by an interrupted run in the same folder goes first.
  parar "$dir"
  mkdir -p -- "$dir"
  dir=$(cd "$dir" && pwd)

  srv=$(mktemp -d "${PREFIJO_SERVIDOR}XXXXXXXX")
  echo "$srv" >"$dir/servidor"
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody: "$srv" 2>/dev/null || chown nobody "$srv"
  fi
  chmod 0700 "$srv"

  locale=C
  locale -a 2>/dev/null | grep -qix 'c.utf-\?8' && locale=C.UTF-8
  # The server programs must be able to stay in their working folder.
  cd "$srv"
  if ! como_servidor "$bin/initdb" -D "$srv/datos" -U "$USUARIO_BD" --auth=trust -E UTF8 \
    --locale="$locale" --no-sync --no-instructions >"$srv/initdb.log" 2>&1; then
    cat "$srv/initdb.log" >&2
    parar "$dir"
    fallo "initdb ha fallado"
  fi

  puerto=$(puerto_libre)
  cat >>"$srv/datos/postgresql.conf" <<EOF

# Private test server
listen_addresses = ''
unix_socket_directories = '$srv'
unix_socket_permissions = 0700
port = $puerto
fsync = off
synchronous_commit = off
full_page_writes = off
shared_buffers = 16MB
max_connections = 60
EOF
  if ! como_servidor "$bin/pg_ctl" start -D "$srv/datos" -l "$srv/servidor.log" -w -t 60 >/dev/null; then
    cat "$srv/servidor.log" >&2 || true
    parar "$dir"
    fallo "el servidor no ha arrancado"
  fi

  echo "postgresql:///?host=$srv&port=$puerto&user=$USUARIO_BD" >"$dir/uri"
  echo "Servidor PostgreSQL de prueba en $srv (puerto $puerto)"
}

case "${1:-}" in
  arrancar | parar)
    [ $# -eq 2 ] && [ -n "$2" ] || fallo "uso: $0 arrancar|parar DIR"
    "$1" "$2"
    ;;
  *)
    fallo "uso: $0 arrancar|parar DIR"
    ;;
esac
