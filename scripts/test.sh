#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-test and runs every test without a
# display, twice: on the embedded engine and on a throwaway PostgreSQL
# cluster of its own (scripts/pg-cluster.sh). Fails if either run fails.
# (The program itself is built normally by scripts/build.sh.) NURSERY_JOBS
# sets the number of build jobs (by default one per core).
#
# Each test program runs its tests in a few processes (shards): a process
# per test (as ctest runs them) costs five times the processor time. The
# shards of both runs share one queue, the largest first, so every core
# stays busy to the end. `ctest` in build-test still runs them one by one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A cold build with Clang 19, Ninja and lld: each library and test program in
# batches of its sources, the Qt and standard headers precompiled
# (docs/performance.md). A folder made by another generator is
# made again.
if [ -f build-test/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build-test/CMakeCache.txt; then
  rm -rf build-test
fi
cmake -S . -B build-test -G Ninja -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURSERY_WERROR=ON \
  -DNURSERY_SANITIZE=ON -DNURSERY_BENCH=OFF -DNURSERY_UNITY_BUILD=ON -DNURSERY_PCH=ON
cmake --build build-test -j"${NURSERY_JOBS:-$(nproc)}"
cd build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
cores=$(nproc)
logs=$(mktemp -d)
cluster_dir=
cleanup() {
  if [ -n "$cluster_dir" ]; then bash ../scripts/pg-cluster.sh stop "$cluster_dir"; fi
  rm -rf "$logs"
}
trap cleanup EXIT

# One line per shard, "size program shard shards": a program gets a shard
# per 40 of its tests (at most two per core), and the list is sorted by the
# tests per shard, largest first, so the short ones fill the end.
plan_shards() {
  local p count shards i
  for p in $(find tests -maxdepth 1 -type f -name 'test_*' -perm -u+x | sort); do
    count=$("$p" --gtest_list_tests 2>/dev/null | grep -c '^  ' || true)
    shards=$(((count + 39) / 40))
    ((shards < 1)) && shards=1
    ((shards > 2 * cores)) && shards=$((2 * cores))
    for ((i = 0; i < shards; i++)); do echo "$((count / shards)) $p $i $shards"; done
  done | sort -k1,1nr
}

# Runs one shard into its log ("embedded" or "server"); a failure is noted
# in the log.
run_shard() {
  local suite=$1 p=$2 index=$3 total=$4
  local log="$logs/$suite-$(basename "$p")-$index.log"
  if [ "$suite" = server ]; then
    export NURSERY_TEST_SERVER=$server NURSERY_TEST_TEMPLATE_TAG=run
  fi
  GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index timeout 1500 "$p" --gtest_brief=1 >"$log" 2>&1 \
    || echo "FAILED: $p shard $index of $total (exit $?)" >>"$log"
}

# Prints a suite's failing shards' output and its total line; fails when a
# shard failed.
report_suite() {
  local suite=$1 name=$2
  local passed failed skipped broken
  passed=$(cat "$logs/$suite"-*.log | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | awk '{s += $1} END {print s + 0}')
  failed=$(cat "$logs/$suite"-*.log | grep -c '^\[  FAILED  \] .* ([0-9]* ms)$' || true)
  skipped=$(cat "$logs/$suite"-*.log | sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\{0,1\}\..*/\1/p' | awk '{s += $1} END {print s + 0}')
  broken=$(grep -l '^FAILED: ' "$logs/$suite"-*.log || true)
  for log in $broken; do
    echo "---- $(basename "$log")"
    cat "$log"
  done
  echo "== $name: ${passed:-0} tests passed, ${failed:-0} failed, ${skipped:-0} skipped"
  [ -z "$broken" ]
}

echo "== The whole suite on the embedded engine (SQLite) and on a PostgreSQL server"
cluster=$(bash ../scripts/pg-cluster.sh start)
cluster_dir=$(head -1 <<<"$cluster")
server=$(tail -1 <<<"$cluster")
export logs server
export -f run_shard
# Each shard on the server beside the same one on the embedded engine.
plan_shards | while read -r _ p index total; do
  echo "server $p $index $total"
  echo "embedded $p $index $total"
done | xargs -P "$cores" -L 1 bash -c 'run_shard "$@"' _ || true

status=0
report_suite embedded "Embedded engine (SQLite)" || status=1
report_suite server "PostgreSQL server" || status=1
exit $status
