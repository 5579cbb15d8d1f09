#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-test and runs every test without a
# display, twice: on the embedded engine, then on a throwaway PostgreSQL
# cluster of its own (scripts/pg-cluster.sh). Fails if either run fails.
# (The program itself is built normally by scripts/build.sh.) NURSERY_JOBS
# sets the number of build jobs (by default one per core).
#
# Each test program runs its tests in one process, split in as many shards
# as there are cores: a process per test (as ctest runs them) costs five
# times the processor time. `ctest` in build-test still runs them one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A cold build: each library and test program in batches of its sources, the
# Qt and standard headers precompiled.
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURSERY_WERROR=ON -DNURSERY_SANITIZE=ON \
  -DNURSERY_BENCH=OFF -DNURSERY_UNITY_BUILD=ON -DNURSERY_PCH=ON
cmake --build build-test -j"${NURSERY_JOBS:-$(nproc)}"
cd build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
shards=$(nproc)
logs=$(mktemp -d)

# Runs every shard of every test program; prints the failing shards' output
# and one total line. Fails when a shard fails.
run_suite() {
  local name=$1
  rm -f "$logs"/*.log
  local programs
  programs=$(find tests -maxdepth 1 -type f -name 'test_*' -perm -u+x | sort)
  for p in $programs; do
    for ((i = 0; i < shards; i++)); do echo "$p $i"; done
  done | xargs -P "$shards" -L 1 bash -c '
    log="'"$logs"'/$(basename "$0")-$1.log"
    GTEST_TOTAL_SHARDS='"$shards"' GTEST_SHARD_INDEX=$1 timeout 1500 "$0" --gtest_brief=1 >"$log" 2>&1 \
      || echo "FAILED: $0 shard $1 (exit $?)" >>"$log"' || true
  local passed failed skipped
  passed=$(cat "$logs"/*.log | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | awk '{s += $1} END {print s + 0}')
  failed=$(cat "$logs"/*.log | grep -c '^\[  FAILED  \] .* ([0-9]* ms)$' || true)
  skipped=$(cat "$logs"/*.log | sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | awk '{s += $1} END {print s + 0}')
  local broken
  broken=$(grep -l '^FAILED: ' "$logs"/*.log || true)
  for log in $broken; do
    echo "---- $(basename "$log")"
    cat "$log"
  done
  echo "== $name: ${passed:-0} tests passed, ${failed:-0} failed, ${skipped:-0} skipped"
  [ -z "$broken" ]
}

status=0
echo "== The whole suite on the embedded engine (SQLite)"
run_suite "Embedded engine (SQLite)" || status=1

echo "== The whole suite on a PostgreSQL server"
cluster=$(bash ../scripts/pg-cluster.sh start)
cluster_dir=$(head -1 <<<"$cluster")
trap 'bash ../scripts/pg-cluster.sh stop "$cluster_dir"; rm -rf "$logs"' EXIT
NURSERY_TEST_SERVER=$(tail -1 <<<"$cluster") NURSERY_TEST_TEMPLATE_TAG=run run_suite "PostgreSQL server" || status=1

exit $status
