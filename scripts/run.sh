#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to zefo.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zefo
# Until the main screen arrives, a plain run opens the welcome scene.
if [[ $# -eq 0 ]]; then
  set -- --scene Welcome
fi
exec build/release/app/zefo "$@"
