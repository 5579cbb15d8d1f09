#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

# The checked test build (scripts/test.sh) compiles with Clang 19 and its
# sanitizer runtimes, links with lld and builds with Ninja.
packages=(g++ cmake make pkg-config qt6-base-dev libgl-dev libsqlite3-dev libxlsxwriter-dev
  libgtest-dev libbenchmark-dev fonts-dejavu-core libpq-dev postgresql
  clang-19 libclang-rt-19-dev lld-19 ninja-build)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
