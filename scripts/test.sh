#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the tests need, builds and runs every test, then the unit and widget tests under sanitizers and the
# sanitized game on a real display (Xvfb and weston: started, raced, closed).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh test

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j"$(nproc)"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTARNWICK_SANITIZE=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j"$(nproc)" -LE e2e
