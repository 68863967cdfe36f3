"""Turns Google Benchmark JSON on standard input into BENCH lines.

Each benchmark prints "BENCH <name> <real time> <unit>"; each user counter it reports
prints "BENCH <counter> <value> x", or with the unit after a colon in its name
("undo:ms") "BENCH undo <value> ms".
"""
import json
import sys

NOT_COUNTERS = {
    "name", "run_name", "run_type", "family_index", "per_family_instance_index",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "label", "error_occurred", "error_message",
    "aggregate_name", "aggregate_unit",
}

for bench in json.load(sys.stdin)["benchmarks"]:
    if bench.get("run_type") == "aggregate":
        continue
    name = bench.get("run_name", bench["name"])
    print(f"BENCH {name} {bench['real_time']:.3f} {bench['time_unit']}")
    for key, value in bench.items():
        if key not in NOT_COUNTERS and isinstance(value, (int, float)):
            counter, _, unit = key.partition(":")
            print(f"BENCH {counter} {value:.3f} {unit or 'x'}")
