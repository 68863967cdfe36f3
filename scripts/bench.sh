#!/usr/bin/env bash
# Builds the release preset and runs every benchmark in bench/, printing one line
# per result: BENCH <name> <value> <unit>. Counters a benchmark reports (ratios)
# are printed the same way with the unit "x".
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

shopt -s nullglob
for exe in build/release/bench/bench_*; do
  [[ -x "$exe" ]] || continue
  "$exe" --benchmark_format=json --benchmark_min_time=0.2 2>/dev/null |
    python3 -c '
import json, sys
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("run_type") == "aggregate":
        continue
    name = b["run_name"] if "run_name" in b else b["name"]
    print(f"BENCH {name} {b[\"real_time\"]:.3f} {b[\"time_unit\"]}")
    skip = {"name", "run_name", "run_type", "family_index", "per_family_instance_index",
            "repetitions", "repetition_index", "threads", "iterations", "real_time",
            "cpu_time", "time_unit", "label", "error_occurred", "error_message"}
    for key, value in b.items():
        if key not in skip and isinstance(value, (int, float)):
            print(f"BENCH {key} {value:.3f} x")
'
done
