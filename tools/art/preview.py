"""Composes a mock play screen from the art, at the game's layout, to judge it together.

python3 tools/art/preview.py OUT.png   (needs tools/art/compose, built by tools/art/build.sh)
The positions follow the play scene: camera half height 5.4 (16:10), action buttons at
y = -4.8 with the holder at scale 0.85, containers at scale 0.575 every 0.55, grid gap 2.
"""

import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, "..", "..", "resources"))
T = os.path.join(RES, "SceneW4", "Textures")
ICONS = os.path.join(T, "Controls", "ActionIcons")


def sprite(path, x, y, scale=1.0, tint=None, alpha=1.0):
    item = {"sprite": path, "x": x, "y": y, "scale": scale}
    if tint:
        item["tint"] = tint
    if alpha != 1.0:
        item["alpha"] = alpha
    return item


def icon(n):
    return os.path.join(ICONS, f"ActionIcons_{n}.svg")


def main(out):
    items = []
    s = 0.62  # playground scale
    rows, cols = 4, 6
    area = (0.0, -0.12 + 0.35)
    # Paper behind the grid.
    items.append(sprite(os.path.join(T, "BackgroundPaper", "Paper.svg"), area[0], area[1], 0.78))

    def grid(r, c):
        # Grid points: rows and columns from 1, centred, gap 2, in the scaled area.
        x = (c - (cols + 2) / 2) * 2 * s
        y = ((rows + 2) / 2 - r) * 2 * s
        return area[0] + x, area[1] + y

    for r in range(1, rows + 1):
        for c in range(1, cols + 1):
            x0, y0 = grid(r, c)
            x1, y1 = grid(r + 1, c + 1)
            items.append(sprite(os.path.join(T, "Tile", "Primary.svg"), (x0 + x1) / 2,
                                (y0 + y1) / 2, s))
    # A template drawing to copy (grey), then what the robot drew.
    width = {1: 0.2, 2: 0.5, 3: 0.9, 4: 1.4, 5: 2.0}
    house = [grid(5, 2), grid(3, 2), grid(2, 3), grid(3, 4), grid(5, 4), grid(5, 2)]
    items.append({"polygon": [list(p) for p in house], "color": "ffe08a"})
    items.append({"line": [list(p) for p in house], "width": width[2] * s, "color": "4a7fe0"})
    items.append({"line": [list(grid(2, 5)), list(grid(4, 6))], "width": width[3] * s,
                  "color": "ff6b57"})
    items.append(sprite(os.path.join(T, "Stamps", "Stamp_1.svg"), *grid(2, 7), 0.55, "5cc46b"))
    items.append(sprite(os.path.join(T, "Stamps", "Stamp_2.svg"), *grid(5, 6), 0.375, "ff6b57"))
    items.append(sprite(os.path.join(T, "Stamps", "Stamp_3.svg"), *grid(4, 1), 0.75, "9b7bdc"))
    items.append(sprite(os.path.join(T, "PushPin", "PushPin.svg"), *grid(2, 5), s))
    items.append(sprite(os.path.join(T, "FillColorIndicator", "FillColorIndicator.svg"),
                        *grid(5, 2), 1.33 * s))
    # Scenery on a few grid points.
    for (r, c), name in (((1, 1), "Set02/Tree"), ((1, 4), "Set01/Tulip"), ((5, 7), "Set01/Bush")):
        items.append(sprite(os.path.join(T, "Coulisses", name + ".svg"), *grid(r, c), s * 1.1))
    # Zefo on the line, pen blue.
    rx, ry = grid(5, 4)
    items.append(sprite(os.path.join(T, "Robot", "Body", "Idle_South_0.svg"), rx, ry, s))
    items.append(sprite(os.path.join(T, "Robot", "Pen", "Idle_South_0.svg"), rx, ry, s, "4a7fe0"))
    rx, ry = grid(3, 6)
    items.append(sprite(os.path.join(T, "Robot", "Body", "Idle_East_0.svg"), rx, ry, s))
    items.append(sprite(os.path.join(T, "Robot", "Pen", "Idle_East_0.svg"), rx, ry, s, "ff6b57"))

    # Action buttons.
    order = [("ActionButton", 7), ("ActionButton", 5), ("ActionButton", 6), ("ActionButton", 8),
             ("ActionButton", 9), ("ParamButton", (14, 15, "ffc83d")),
             ("ParamButton", (17, 26, "4a7fe0")), ("ParamButton", (11, 12, "4a7fe0")),
             ("ParamButton", (18, 1, None)), ("ActionButton", 19), ("ActionButton", 20),
             ("ActionButton", 21)]
    xs = [0, 1.15, 2.3, 3.45, 4.6, 5.75, 7.85, 10.2, 12.55, 14.9, 16.05, 17.2]
    k = 0.85
    hx = 0.75 - (xs[-1] * k) / 2
    buttons = os.path.join(T, "Controls", "Buttons")
    for (kind, what), x in zip(order, xs):
        bx, by = hx + x * k, -4.8
        items.append(sprite(os.path.join(buttons, kind + "_Default.svg"), bx, by, k))
        if kind == "ActionButton":
            items.append(sprite(icon(what), bx, by + 0.03, k * 0.78))
        else:
            main_icon, param, tint = what
            items.append(sprite(icon(main_icon), bx, by + 0.03, k * 0.74))
            items.append(sprite(icon(param), bx + 1.0 * k, by + 0.03, k * 0.6, tint))
    # A stamp picker opened over its button.
    px, py = hx + 7.85 * k + 2.6, -3.55
    items.append(sprite(os.path.join(T, "Controls", "Pickers", "Picker_7.svg"), px, py, k))
    for i, n in enumerate((26, 23, 22, 25, 27, 24, 28)):
        items.append(sprite(icon(n), px - (7 * 100 + 60) / 200 * k + (0.8 + i) * k, py + 0.1 * k,
                            k * 0.8, "4a7fe0"))

    # The console with a few commands.
    panels = os.path.join(T, "Panels")
    cx, top = -7.75, 4.15
    items.append(sprite(os.path.join(panels, "Console.svg"), cx, top - 4.05))
    items.append(sprite(os.path.join(panels, "Caption_Main.svg"), cx - 0.04, top + 0.25, 0.8))
    program = [(5, None), (8, None), (5, None), (9, None), (11, 12), (17, 26)]
    for i, (main_icon, param) in enumerate(program):
        y = top - 0.35 - i * 0.55
        state = "Selected" if i == 3 else "Default"
        items.append(sprite(os.path.join(panels, f"CommandContainer_{state}.svg"), cx - 0.04, y,
                            0.575))
        if param is None:
            items.append(sprite(icon(main_icon), cx - 0.04, y, 0.575 * 0.8))
        else:
            items.append(sprite(icon(main_icon), cx - 0.16, y, 0.575 * 0.6))
            items.append(sprite(icon(param), cx + 0.1, y - 0.06, 0.575 * 0.5, "4a7fe0"))
    items.append(sprite(os.path.join(panels, "CounterBadge.svg"), cx + 0.22, top - 0.35 + 0.2,
                        0.575))
    # A procedure panel on the right.
    items.append(sprite(os.path.join(panels, "Procedure_1.svg"), 7.8, -0.1 - 0.3, 1.0))
    items.append(sprite(os.path.join(panels, "Caption_1.svg"), 7.76, 3.6, 0.8))
    for i, n in enumerate((5, 8, 5)):
        y = 3.2 - i * 0.55
        items.append(sprite(os.path.join(panels, "CommandContainer_Default.svg"), 7.76, y, 0.575))
        items.append(sprite(icon(n), 7.76, y, 0.575 * 0.8))
    # Scene buttons along the top.
    scene = os.path.join(T, "Controls", "SceneIcons")
    for i, name in enumerate(("Menu", "Reload", "Previous", "Next")):
        x = 4.6 + i * 1.0
        items.append(sprite(os.path.join(buttons, "RoundButton_Default.svg"), x, 4.75, 0.8))
        items.append(sprite(os.path.join(scene, name + ".svg"), x, 4.8, 0.52))
    for i, (name, tint) in enumerate((("Speed", "808080"), ("Clean", None), ("Mail", None))):
        x = 6.2 + i * 0.95
        items.append(sprite(os.path.join(buttons, "RoundButton_Default.svg"), x, -3.45, 0.8))
        items.append(sprite(os.path.join(scene, name + ".svg"), x, -3.4, 0.5, tint))

    scene_json = {"width": 1728, "height": 1080, "pixels-per-unit": 100,
                  "background": "e4ecf2", "items": items}
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(scene_json, f)
        name = f.name
    try:
        subprocess.run([os.path.join(HERE, "compose"), name, out], check=True)
    finally:
        os.remove(name)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "preview.png")
