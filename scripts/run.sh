#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the game needs, builds the release build and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/deps.sh run
scripts/release.sh
exec build/release/app/tarnwick "$@"
