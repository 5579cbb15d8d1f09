#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on the demo
# hospital database (created on first start in ~/.local/share/nursery).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/src/nursery "$@"
