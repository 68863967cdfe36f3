#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to zefo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zefo
exec build/release/app/zefo "$@"
