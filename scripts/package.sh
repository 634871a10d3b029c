#!/usr/bin/env bash
# Builds the release build and the Debian package of it: build/package/tarnwick_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh package
scripts/release.sh
cpack --config build/release/CPackConfig.cmake -B build/package
