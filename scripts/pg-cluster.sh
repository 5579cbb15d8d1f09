#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: initdb into a new temporary
# folder, listening on a Unix socket in that folder only, with durability
# switched off (its data dies with it). Run as root (as CI is), the server
# runs as the unprivileged "postgres" user. It takes 600 sessions: the load
# benchmark opens one per workstation, up to 500.
#
#   scripts/pg-cluster.sh start    prints the folder, then the connection text
#   scripts/pg-cluster.sh stop DIR stops it and removes the folder
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server programs not found (install the postgresql package)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case "${1:-}" in
  start)
    dir=$(mktemp -d /tmp/nursery-pg.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U nursery --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log"
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o \
      "-k $dir -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=600" \
      start >/dev/null
    echo "$dir"
    echo "host=$dir user=nursery"
    ;;
  stop)
    dir=${2:?the cluster folder}
    as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null || true
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start | stop DIR" >&2
    exit 2
    ;;
esac
