#!/usr/bin/env bash
# Saves a picture of every window of the program as the ward's 1366x768
# screen shows it (the main window on the work area above the taskbar, the
# window over it or inside it) into <build>/screenshots/<window>.png, with
# no display. Builds the window-size test first when needed. Not run in CI.
#
#   scripts/screenshots.sh                 # every window, into build/screenshots
#   scripts/screenshots.sh frmNewBornEntry # only the windows whose names match
#   BUILD_DIR=/tmp/b scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURSERY_BENCH=OFF
fi
# The program's own build (scripts/build.sh) leaves the tests out.
cmake -S . -B "$build" -DNURSERY_TESTS=ON >/dev/null
cmake --build "$build" --target test_app -j"${NURSERY_JOBS:-$(nproc)}"

out="$(cd "$build" && pwd)/screenshots"
mkdir -p "$out"
filter="Registered/WindowSizes.*:MainWindowOnTheWorkArea.*"
if [ $# -gt 0 ]; then filter="Registered/WindowSizes.*/*$1*"; fi
# The size checks fail for windows that do not fit yet; the pictures are
# saved either way.
NURSERY_SCREENSHOTS="$out" QT_QPA_PLATFORM=offscreen \
  "$build/tests/test_app" --gtest_filter="$filter" \
  --gtest_brief=1 >/dev/null || true
echo "Screenshots in $out:"
ls "$out"
