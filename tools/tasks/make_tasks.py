#!/usr/bin/env python3
"""Writes the World 4 sample tasks into the data folder: the task files, the structure file, the
task texts in every language file and tools/tasks/solutions.json.

Run from anywhere: python3 tools/tasks/make_tasks.py [--check | --curve]. With --check nothing is
written; the run fails when a generated file differs from the one in the tree. With --curve it
prints per task the solution's length, its actions and the grid, and fails when the curve of a
unit breaks its rules (see curve.py).
"""

import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keeps the source tree clean when the check runs as a test

import curve  # noqa: E402
from taskkit import dump  # noqa: E402
from tasks import TASKS  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
DATA = ROOT / "data"


def outputs():
    files = {}
    units = {}
    for task in TASKS:
        files[DATA / "world4" / task.unit_folder / f"{task.file_name}.json"] = dump(task.task_file())
        units.setdefault(task.unit_folder, []).append(task.file_name)
    codes = [task.code for task in TASKS]
    if len(set(codes)) != len(codes):
        raise ValueError("two tasks share a task code")
    for names in units.values():
        if names != [f"{n:02d}" for n in range(1, len(names) + 1)]:
            raise ValueError(f"tasks of a unit must be numbered from 01 without gaps: {names}")
    # The structure lists what a scan of the folders finds: units and files in name order.
    structure = {"world4": {unit: sorted(names) for unit, names in sorted(units.items())}}
    files[DATA / "FilesStructure" / "Structure.json"] = dump(structure)

    languages = json.loads((DATA / "Localization" / "languages.json").read_text("utf-8"))
    for code in languages:
        path = DATA / "Localization" / f"text_{code}.json"
        texts = json.loads(path.read_text("utf-8"))
        # Other keys stay as they are; task texts are added or brought up to date.
        for task in TASKS:
            if code not in task.texts or not task.texts[code].strip():
                raise ValueError(f"{task.key}: no text in {code}")
            texts[task.code] = task.texts[code]
        files[path] = dump(texts)

    solutions = {task.key: task.solution() for task in TASKS}
    files[HERE / "solutions.json"] = dump(solutions)
    return files


def check_curve():
    rows = [curve.row(task) for task in TASKS]
    print(curve.report(rows))
    found = curve.problems(rows)
    if found:
        print("the curve breaks:", *found, sep="\n  ")
        sys.exit(1)


def main():
    if "--curve" in sys.argv[1:]:
        check_curve()
        return
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in outputs().items():
        old = path.read_text("utf-8") if path.exists() else None
        if old == text:
            continue
        if check:
            stale.append(path.relative_to(ROOT))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, "utf-8")
            print(f"wrote {path.relative_to(ROOT)}")
    if stale:
        print("out of date:", *stale, sep="\n  ")
        sys.exit(1)


if __name__ == "__main__":
    main()
