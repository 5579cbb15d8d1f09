#!/usr/bin/env bash
# The hospital's server failing over under two workstations that save:
# a primary and a streaming standby on this machine (synchronous, so a
# committed save is on both), two workstations saving newborn requests in a
# loop through the program's own save and connection (bench/failover_load),
# the primary killed as a crash would (pg_ctl -m immediate stop) and the
# standby promoted. It prints the saves reported done and missing afterwards
# (must be 0), the saves in flight reported as failed, the seconds until the
# first save is stored on the new primary and the boxes each workstation
# showed; it exits non-zero when anything is lost. Takes a minute or two
# (longer when the load program must be built first); not part of
# scripts/test.sh.
#
# Run as root (as CI is): the servers run as the "postgres" user, in a new
# temporary folder, on Unix sockets there only. NURSERY_BUILD_DIR names a
# build folder whose bench/failover_load to use (built there when missing;
# by default build-failover); NURSERY_JOBS the build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server programs not found (install the postgresql package)" >&2; exit 1; }

build=${NURSERY_BUILD_DIR:-build-failover}
tool="$build/bench/failover_load"
if [ ! -d "$build" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNURSERY_WERROR=ON -DNURSERY_TESTS=OFF -DNURSERY_BENCH=ON \
    -DNURSERY_UNITY_BUILD=ON -DNURSERY_PCH=ON >/dev/null
fi
cmake --build "$build" --target failover_load -j"${NURSERY_JOBS:-$(nproc)}" >/dev/null

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

dir=$(mktemp -d /tmp/nursery-failover.XXXXXX)
chmod 755 "$dir"
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"
primary_port=55432
standby_port=55433
cleanup() {
  as_owner "$bin/pg_ctl" -D "$dir/primary" -m immediate stop >/dev/null 2>&1 || true
  as_owner "$bin/pg_ctl" -D "$dir/standby" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

# The ward's durability, not the test cluster's: fsync, full-page writes and
# commits that wait until the standby has the save on disk.
as_owner "$bin/initdb" -D "$dir/primary" -U nursery --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log"
as_owner "$bin/pg_ctl" -D "$dir/primary" -l "$dir/primary.log" -w -o \
  "-k $dir -p $primary_port -c listen_addresses= -c fsync=on -c full_page_writes=on -c synchronous_commit=on \
-c wal_level=replica -c max_wal_senders=4 -c synchronous_standby_names=standby1" start >/dev/null

# The standby: a copy of the primary that follows it (-R writes
# primary_conninfo and standby.signal); its name is the one the primary waits
# for. Its own settings have no synchronous standby, so once promoted it
# commits alone.
as_owner "$bin/pg_basebackup" -D "$dir/standby" -R -X stream \
  -d "host=$dir port=$primary_port user=nursery application_name=standby1" >"$dir/basebackup.log" 2>&1
echo "primary_conninfo = 'host=$dir port=$primary_port user=nursery application_name=standby1'" |
  as_owner tee -a "$dir/standby/postgresql.auto.conf" >/dev/null
as_owner "$bin/pg_ctl" -D "$dir/standby" -l "$dir/standby.log" -w -o \
  "-k $dir -p $standby_port -c listen_addresses= -c hot_standby=on" start >/dev/null

primary="host=$dir port=$primary_port user=nursery"
for _ in $(seq 60); do
  state=$("$bin/psql" -XAtq "$primary dbname=postgres" -c "SELECT sync_state FROM pg_stat_replication" || true)
  [ "$state" = sync ] && break
  sleep 0.5
done
[ "$state" = sync ] || { echo "the standby did not become synchronous" >&2; exit 1; }
"$bin/psql" -XAtq "$primary dbname=postgres" -c "CREATE DATABASE hospital" >/dev/null

# The workstations' connection text: both servers, the one that takes writes.
conninfo="host=$dir,$dir port=$primary_port,$standby_port user=nursery dbname=hospital \
target_session_attrs=read-write connect_timeout=5"
"$tool" --server "$conninfo" --setup

"$tool" --server "$conninfo" --seconds 30 --workstations 2 >"$dir/load.out" 2>&1 &
load=$!
sleep 8
echo "$(date -u +%T) primary killed"
as_owner "$bin/pg_ctl" -D "$dir/primary" -m immediate stop >/dev/null
sleep 2
echo "$(date -u +%T) standby promoted"
as_owner "$bin/pg_ctl" -D "$dir/standby" -w promote >/dev/null
status=0
wait "$load" || status=$?
cat "$dir/load.out"
[ "$status" -eq 0 ] && echo "failover test passed: nothing lost" || echo "failover test FAILED" >&2
exit "$status"
