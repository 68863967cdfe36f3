"""The curve rules on small made-up units (python3 tools/tasks/test_curve.py)."""

import sys
import unittest

sys.dont_write_bytecode = True

from curve import problems  # noqa: E402


def task(unit, number, length, actions):
    return (f"world4/unit{unit}/{number:02d}", unit, number, length, actions, "3x3")


class CurveTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a gentle unit", [task("A", 1, 4, ["Forward"]), task("A", 2, 9, ["Forward"]),
                               task("A", 3, 7, ["Forward"])], 0),
            ("a fall of more than a third", [task("A", 1, 4, ["Forward"]),
                                             task("A", 2, 21, ["Forward"]),
                                             task("A", 3, 13, ["Forward"])], 1),
            ("a short first task of the next unit", [task("A", 1, 20, ["Forward"]),
                                                     task("B", 1, 4, ["Jump"])], 0),
            ("a new action late in its unit", [task("A", n, 5 + n, ["Forward"])
                                               for n in range(1, 5)]
             + [task("A", 5, 10, ["Forward", "Jump"])], 1),
            ("an action met before, late in a unit", [task("A", 1, 5, ["Jump"])]
             + [task("B", n, 5, ["Forward"]) for n in range(1, 5)]
             + [task("B", 5, 6, ["Forward", "Jump"])], 0),
        ]
        for name, rows, expected in cases:
            with self.subTest(name):
                self.assertEqual(len(problems(rows)), expected, problems(rows))


if __name__ == "__main__":
    unittest.main()
