#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into ./build-test and runs every test without a
# display, twice: on the embedded engine, then on a throwaway PostgreSQL
# cluster of its own (scripts/pg-cluster.sh). Fails if either run fails.
# (The program itself is built normally by scripts/build.sh.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURSERY_WERROR=ON -DNURSERY_SANITIZE=ON \
  -DNURSERY_BENCH=OFF
cmake --build build-test -j"$(nproc)"
cd build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
status=0

echo "== The whole suite on the embedded engine (SQLite)"
ctest --output-on-failure --timeout 300 -j"$(nproc)" || status=1

echo "== The whole suite on a PostgreSQL server"
cluster=$(bash ../scripts/pg-cluster.sh start)
cluster_dir=$(head -1 <<<"$cluster")
trap 'bash ../scripts/pg-cluster.sh stop "$cluster_dir"' EXIT
NURSERY_TEST_SERVER=$(tail -1 <<<"$cluster") NURSERY_TEST_TEMPLATE_TAG=run \
  ctest --output-on-failure --timeout 300 -j"$(nproc)" || status=1

exit $status
