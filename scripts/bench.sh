#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in bench/, printing one line
# per result: BENCH <name> <value> <unit>. Counters a benchmark reports (ratios)
# are printed the same way with the unit "x".
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here/.."

bash scripts/install-deps.sh --test
cmake --preset release >/dev/null
cmake --build --preset release

shopt -s nullglob
for exe in build/release/bench/bench_*; do
  [[ -x "$exe" ]] || continue
  "$exe" --benchmark_format=json --benchmark_min_time=0.2 2>/dev/null |
    python3 "$here/bench_lines.py"
done

# The idle cost and the tap latency in a real window, where a virtual X server is at hand.
if command -v xvfb-run >/dev/null; then
  bash "$here/bench_window.sh" build/release
fi
