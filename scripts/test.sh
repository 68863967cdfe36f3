#!/usr/bin/env bash
# Installs what is missing, builds and runs every test under the address and
# undefined-behaviour sanitizers (a debug build, so it covers what the plain debug build does).
# Usage: scripts/test.sh [preset...]   (default: asan, then a minute of each fuzz target;
# `scripts/test.sh dev` for the quicker debug build while working)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

presets=("$@")
[[ ${#presets[@]} -gt 0 ]] || presets=(asan)
for preset in "${presets[@]}"; do
  echo "== ${preset} =="
  cmake --workflow --preset "${preset}"
done

# The whole run also fuzzes each data-file reader for about a minute (clang's libFuzzer build).
if [[ $# -eq 0 ]]; then
  echo "== fuzz =="
  FUZZ_SECONDS="${FUZZ_SECONDS:-60}" bash scripts/fuzz-ci.sh
fi
