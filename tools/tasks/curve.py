"""The difficulty curve of the tasks: per task the length of its solution, the actions it uses and
its grid, and the rules a unit keeps so that no task is a sudden step up from the one before.
"""

# Within a unit the next solution may be shorter than the one before by this share of it (or by
# MIN_FALL commands), no more: a short task after a long one is a step back for the child.
FALL_SHARE = 3
MIN_FALL = 3
# An action the game has not shown yet may first appear only in these first tasks of a unit.
NEW_ACTION_BY = 4


def row(task):
    """(key, unit, number, length, actions, grid) of a task."""
    taps = task.taps()
    actions = sorted({c if isinstance(c, str) else c["action"] for c in taps})
    grid = f"{task.cell_columns}x{task.cell_rows}"
    return task.key, task.unit, task.number, len(taps), actions, grid


def problems(rows):
    """What breaks the curve, for rows in the order a child plays them."""
    found = []
    seen = set()
    previous = None
    for key, unit, number, length, actions, _grid in rows:
        if previous is not None and previous[0] == unit:
            allowed = max(MIN_FALL, previous[1] // FALL_SHARE)
            if previous[1] - length > allowed:
                found.append(f"{key}: {length} commands after {previous[1]} (a fall of more "
                             f"than {allowed})")
        new = set(actions) - seen
        if new and number > NEW_ACTION_BY:
            found.append(f"{key}: {', '.join(sorted(new))} first appears in task {number} of "
                         f"its unit (by task {NEW_ACTION_BY} at the latest)")
        seen |= new
        previous = (unit, length)
    return found


def report(rows):
    lines = [f"{'task':<16} {'length':>6}  {'grid':<5} actions"]
    for key, _unit, _number, length, actions, grid in rows:
        lines.append(f"{key:<16} {length:>6}  {grid:<5} {' '.join(actions)}")
    return "\n".join(lines)
