"""The generator's rules for a drag of the robot, on a 2 x 2 grid (python3 tools/tasks/test_drag.py)."""

import sys
import unittest

sys.dont_write_bytecode = True

from taskkit import Task  # noqa: E402


def task(solution, buttons, draggable=True, procedures=None):
    return Task("Z", 1, cells=(2, 2), home=(3, 1), heading="North", solution=solution,
                buttons=buttons, draggable=draggable, procedures=procedures, texts={})


class DragTest(unittest.TestCase):
    def test_a_drag_starts_a_new_line_where_the_robot_is_dropped(self):
        walk = task("F D3.3 F", ["Forward"]).walk
        self.assertEqual([line["points"][0] for line in walk.lines], [(3, 1), (3, 3)])
        self.assertEqual((walk.row, walk.column), (2, 3))

    def test_refused_drags(self):
        cases = [
            ("to the point the robot stands on", "F D2.1 F", ["Forward"], True, None),
            ("off the grid", "F D4.1", ["Forward"], True, None),
            ("with an open oblique line", "K F D3.3 K", ["Forward", "Sticker"], True, None),
            ("by a robot the task holds still", "F D3.3 F", ["Forward"], False, None),
            ("a draggable robot nobody drags", "F F", ["Forward"], True, None),
            ("back onto a closed shape and a fill of it", "F R F R F R F D2.2 D3.1 X1",
             ["Forward", "RotateRight", "SetFill"], True, None),
            ("in a procedure", "P1", ["Forward", "Proc1"], True,
             {"Proc1": {"program": "F D3.3 F", "editable": True}}),
        ]
        for name, solution, buttons, draggable, procedures in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(ValueError, "unitZ"):
                    task(solution, buttons, draggable, procedures)


if __name__ == "__main__":
    unittest.main()
