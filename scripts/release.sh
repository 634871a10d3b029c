#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the release build in build/release. It configures only when the tree is not configured yet (the build
# itself configures again when a CMake file changed), and prints nothing when everything is up to date.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ ! -f build/release/CMakeCache.txt || ! -f build/release/build.ninja ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
fi
cmake --build build/release | { grep -v --line-buffered '^ninja: no work to do\.$' || true; }
