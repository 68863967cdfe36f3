"""Composes mock-ups of the tasks menu and the main screen from the menu art.

python3 tools/art/menu_preview.py OUT_DIR   (needs tools/art/compose, built by tools/art/build.sh)
Writes OUT_DIR/menu_preview.png (seven units, their hats and labels, over the World 4
background), OUT_DIR/main_preview.png and OUT_DIR/menu_idle.png (the idle clips' extremes). The screen is 19.2 x 10.8 units at 100 px a unit.
"""

import json
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))
MENU = os.path.join(RES, "SceneTasksMenu", "Textures")
MAIN = os.path.join(RES, "MainScreen", "Textures")
W4 = os.path.join(RES, "SceneW4", "Textures")
WORLD_COLOUR = "ff665f"  # World 4: 1, 0.4, 0.3725
LABEL_ABOVE_PIVOT = 0.62  # the label place of every hat, from its pivot


def sprite(path, x, y, scale=1.0, tint=None):
    item = {"sprite": path, "x": x, "y": y, "scale": scale}
    if tint:
        item["tint"] = tint
    return item


def _arc(cx, cy, r, a0, a1, n=10):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# The digits 1 to 7 as strokes in a box 0.3 wide and 0.44 high centred at 0, y up; only to
# stand for the game's text label in the mock-up.
DIGITS = {
    "1": [[(-0.08, 0.12), (0.02, 0.22), (0.02, -0.22)]],
    "2": [_arc(0, 0.1, 0.12, 160, -20, 8) + [(-0.13, -0.22), (0.14, -0.22)]],
    "3": [_arc(0, 0.11, 0.11, 150, -90, 8), _arc(0, -0.11, 0.11, 90, -150, 8)],
    "4": [[(0.06, -0.22), (0.06, 0.22), (-0.14, -0.08), (0.15, -0.08)]],
    "5": [[(0.13, 0.22), (-0.1, 0.22), (-0.12, 0.02)] + _arc(0, -0.08, 0.13, 130, -150, 10)],
    "6": [_arc(0, -0.08, 0.13, 0, 360, 14), [(-0.13, -0.08), (-0.02, 0.22)]],
    "7": [[(-0.13, 0.22), (0.14, 0.22), (-0.03, -0.22)]],
}


def label(items, ch, x, y):
    for stroke in DIGITS[ch]:
        items.append({"line": [[x + a, y + b] for a, b in stroke], "width": 0.075,
                      "color": WORLD_COLOUR})


def compose(scene, out):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(scene, f)
        name = f.name
    try:
        subprocess.run([os.path.join(HERE, "compose"), name, out], check=True)
    finally:
        os.remove(name)


def tasks_menu(out):
    items = [sprite(os.path.join(MENU, "Backgrounds", "BackgroundW4.svg"), 0, 0)]
    # Seven placeholder positions in two gentle rows on the sheet; hats 0..6 in turn (the
    # game picks them at random, never the same twice in a row).
    positions = [(-5.4, 0.9), (-1.8, 1.3), (1.8, 0.9), (5.4, 1.3),
                 (-3.6, -2.6), (0.0, -2.2), (3.6, -2.6)]
    hats = [0, 2, 1, 3, 5, 4, 6]
    for i, ((x, y), hat) in enumerate(zip(positions, hats)):
        items.append(sprite(os.path.join(MENU, "TasksSet", "Hats", "Primary", f"Hat_{hat}.svg"),
                            x, y))
        ly = y + LABEL_ABOVE_PIVOT
        items.append(sprite(os.path.join(MENU, "TasksSet", "UnitLabel.svg"), x, ly))
        label(items, str(i + 1), x, ly)
    items.append(sprite(os.path.join(MENU, "Buttons", "Home.svg"), -8.6, 4.4, 0.9, WORLD_COLOUR))
    # Zefo on the menu, standing at the sheet's corner.
    for layer, tint in (("Body", None), ("Pen", "4a7fe0")):
        items.append(sprite(os.path.join(W4, "Robot", layer, "Idle_South_0.svg"), 7.9, -4.6,
                            1.1, tint))
    compose({"width": 1920, "height": 1080, "pixels-per-unit": 100, "background": "e4ecf2",
             "items": items}, out)


def main_screen(out):
    items = [sprite(os.path.join(MENU, "Backgrounds", "BackgroundW4.svg"), 0, 0)]
    items.append(sprite(os.path.join(MAIN, "Buttons", "WorldOption_World4.svg"), 0, 0.3, 1.4))
    items.append(sprite(os.path.join(MAIN, "Buttons", "Quit.svg"), 8.6, 4.4, 0.9))
    items.append(sprite(os.path.join(MAIN, "Buttons", "Language.svg"), -8.6, 4.4, 0.9))
    compose({"width": 1920, "height": 1080, "pixels-per-unit": 100, "background": "e4ecf2",
             "items": items}, out)


# The extremes of each idle clip (see README), as transforms about the hat's brim, to see
# that a hat still reads and stays in its cell while it moves.
IDLE_POSES = {0: ["rotate(-4 120 212)", "rotate(4 120 212)"],
              2: ["translate(0 -12)", "translate(0 4) scale(1 0.94) translate(0 13.5)"],
              4: ["translate(-5 0) rotate(2 120 212)", "translate(5 0) rotate(-2 120 212)"],
              5: ["scale(1.04) translate(-4.6 -8.2)"]}
HAT_IDLE = {0: 0, 1: 2, 2: 2, 3: 2, 4: 4, 5: 5, 6: 0, 7: 0}


def idle_sheet(out):
    hats = os.path.join(MENU, "TasksSet", "Hats", "Primary")
    with tempfile.TemporaryDirectory() as tmp:
        for hat, idle in HAT_IDLE.items():
            with open(os.path.join(hats, f"Hat_{hat}.svg"), encoding="utf-8") as f:
                text = f.read()
            head, rest = text.split(">", 1)
            inner = rest.rsplit("</svg>", 1)[0]
            for k, pose in enumerate(IDLE_POSES[idle]):
                name = os.path.join(tmp, f"Hat_{hat}_idle{idle}_{k}.svg")
                with open(name, "w", encoding="utf-8") as f:
                    f.write(f'{head}><g transform="{pose}">{inner}</g></svg>\n')
        subprocess.run([os.path.join(HERE, "contact_sheet"), "--cell", "160", "--cols", "7",
                        "-o", out, tmp], check=True)


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    tasks_menu(os.path.join(out_dir, "menu_preview.png"))
    main_screen(os.path.join(out_dir, "main_preview.png"))
    idle_sheet(os.path.join(out_dir, "menu_idle.png"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
