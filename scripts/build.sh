#!/usr/bin/env bash
# Configures and builds the program alone into ./build (warnings are errors;
# no tests, no benchmarks). NURSERY_JOBS sets the number of build jobs (by
# default one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURSERY_WERROR=ON -DNURSERY_TESTS=OFF -DNURSERY_BENCH=OFF \
  -DNURSERY_UNITY_BUILD=ON -DNURSERY_PCH=ON
cmake --build build --target nursery -j"${NURSERY_JOBS:-$(nproc)}"
