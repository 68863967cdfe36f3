#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to zefo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# The benchmarks are no part of the game: their library is a test tool (scripts/test.sh).
cmake --preset release -DZEFO_BUILD_BENCH=OFF >/dev/null
cmake --build --preset release --target zefo
exec build/release/app/zefo "$@"
