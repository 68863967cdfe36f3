#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build first, then the
# same suites under the address and undefined-behaviour sanitizers.
# Usage: scripts/test.sh [preset...]   (default: dev asan)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

presets=("$@")
[[ ${#presets[@]} -gt 0 ]] || presets=(dev asan)
for preset in "${presets[@]}"; do
  echo "== ${preset} =="
  cmake --workflow --preset "${preset}"
done
