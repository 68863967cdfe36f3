"""Building blocks of the World 4 sample tasks: the grid, a walk of the robot that draws what a
program draws, and the records of a task file.

The drawing templates of a task are not written by hand: the task's solution is walked here the
way the play scene draws it, and what it draws becomes the templates. So every task is solvable
with its solution by construction, and a template can never ask for what the buttons can't do.
"""

import json

TILE = "SceneW4/Prefabs/Tile/Primary"
VISUAL_TILE = "SceneW4/Prefabs/VisualTile/Primary"
ROBOT = "SceneW4Play/Prefabs/Robot/Primary"
ROBOT_ADMIN = "SceneW4Admin/Prefabs/Robot/Primary"
COULISSE = "SceneW4Play/Prefabs/Coulisse/Primary"
COULISSE_ADMIN = "SceneW4Admin/Prefabs/Coulisse/Primary"
LINE = "SceneW4Play/Prefabs/LineDrawing/Primary"
LINE_ADMIN = "SceneW4Admin/Prefabs/LineDrawing/Primary"
STAMP = "SceneW4Play/Prefabs/StampDrawing/Primary"
STAMP_ADMIN = "SceneW4Admin/Prefabs/StampDrawing/Primary"
PAPER = "SceneW4/Prefabs/BackgroundPaper/Primary"
COULISSES = "SceneW4/Textures/Coulisses"
ICONS = "SceneW4/Textures/Controls/ActionIcons"
ROTATE_ICONS = "SceneW4/Textures/Controls/LocalizedActionIconsRotate"
TILE_TEXTURES = {"Dashed": "SceneW4/Textures/Tile/Primary",
                 "Corners": "SceneW4/Textures/Tile/Corners",
                 "Dots": "SceneW4/Textures/Tile/Dots"}

GAP = 2.0
# Room kept on the sheet beside, above and below the outer grid points, in area units.
SIDE, TOP, BOTTOM = 0.75, 1.2, 0.5


def rgb(hex_text):
    return {k: round(int(hex_text[i:i + 2], 16) / 255, 3)
            for k, i in (("r", 0), ("g", 2), ("b", 4))}


# The five swatches of the pen colour and fill pickers, in picker order ("color-1" ...
# "color-5"): the action-button templates tint their swatches with these, so a child can match
# every template colour with one tap.
PALETTE = [rgb("ff6b57"), rgb("ffc83d"), rgb("5cc46b"), rgb("4a7fe0"), rgb("9b7bdc")]
RED, YELLOW, GREEN, BLUE, PURPLE = PALETTE
INK = rgb("2e3a59")
BROWN = rgb("a0643c")
WHITE = {"r": 1.0, "g": 1.0, "b": 1.0}

HEADINGS = ["North", "East", "South", "West"]
STEP = {"North": (-1, 0), "East": (0, 1), "South": (1, 0), "West": (0, -1)}

# Short program tokens: F forward, J jump, L and R turns, K sticker, C<n> pen colour n of the
# palette, W<n> pen width, S<n> stamp shape, X<n> fill with colour n, P<n> call of procedure n.
PLAIN = {"F": "Forward", "J": "Jump", "L": "RotateLeft", "R": "RotateRight", "K": "Sticker"}

BUTTONS = [  # toggle order of the editor
    ("RotateLeft", "ToggleActionTurnLeft", "ButtonTurnLeft"),
    ("Forward", "ToggleActionForward", "ButtonForward"),
    ("Jump", "ToggleActionJump", "ButtonJump"),
    ("RotateRight", "ToggleActionTurnRight", "ButtonTurnRight"),
    ("Sticker", "ToggleActionSticker", "ButtonSticker"),
    ("SetPenColor", "ToggleActionPenColor", "ButtonPenColor"),
    ("SetPenWidth", "ToggleActionPenWidth", "ButtonPenWidth"),
    ("SetStamp", "ToggleActionStamp", "ButtonStamp"),
    ("SetFill", "ToggleActionFill", "ButtonFill"),
    ("Proc1", "ToggleActionProcedure1", "ButtonProcedure1"),
    ("Proc2", "ToggleActionProcedure2", "ButtonProcedure2"),
    ("Proc3", "ToggleActionProcedure3", "ButtonProcedure3"),
]

WIDTH_ICONS = {w: f"{ICONS}/ActionIcons_{w - 1}" for w in range(1, 6)}
STAMP_ICONS = {1: 26, 2: 23, 3: 22, 4: 25, 5: 27, 6: 24, 7: 28}


def parse(program):
    """Tokens of a program text as solution commands (the form of solutions.json)."""
    commands = []
    for token in program.split():
        head, arg = token[0], token[1:]
        if head in PLAIN and not arg:
            commands.append(PLAIN[head])
        elif head == "C":
            commands.append({"action": "SetPenColor", "color": PALETTE[int(arg) - 1]})
        elif head == "X":
            commands.append({"action": "SetFill", "color": PALETTE[int(arg) - 1]})
        elif head == "W":
            commands.append({"action": "SetPenWidth", "width": int(arg)})
        elif head == "S":
            commands.append({"action": "SetStamp", "stamp": int(arg)})
        elif head == "P":
            commands.append({"action": "Procedure", "procedure-name": f"Proc{int(arg)}"})
        else:
            raise ValueError(f"unknown token {token!r}")
    return commands


def guide(color):
    """A template's colour as the file keeps it: the colour to copy (the game draws it paler)."""
    return {k: round(v, 3) for k, v in color.items()}


def action_of(command):
    return command if isinstance(command, str) else command["action"]


def button_of(command):
    """The button a child taps for the command."""
    if isinstance(command, str):
        return command
    if command["action"] == "Procedure":
        return command["procedure-name"]
    return command["action"]


def point(row, column, rows, columns):
    """Local position of grid point (row, column) in a grid of rows x columns points."""
    return (GAP * (column - (columns + 1) / 2), GAP * ((rows + 1) / 2 - row))


class Walk:
    """The robot drawing a program, as the play scene draws it: a line grows while the robot goes
    forward and breaks at a jump, a pen change, a fill or a drag; between an odd and an even
    sticker the line's end stretches straight from the pin."""

    def __init__(self, task):
        self.task = task
        self.row, self.column = task.home
        self.heading = task.heading
        self.color = task.pen_color
        self.width = task.pen_width
        self.new_line = True
        self.replicate = False
        self.stickers = 0
        self.lines = []   # {"points": [(row, col)], "color", "width", "fill"}
        self.stamps = []  # {"at": (row, col), "color", "width", "stamp"}

    def fail(self, message):
        raise ValueError(f"{self.task.key}: {message} at ({self.row},{self.column})")

    def run(self, commands, depth=0):
        if depth > 4:
            self.fail("procedures call each other too deep")
        for command in commands:
            self.step(command, depth)

    def step(self, command, depth):
        action = action_of(command)
        if action in ("Forward", "Jump"):
            dr, dc = STEP[self.heading]
            target = (self.row + dr, self.column + dc)
            if not self.task.has_tile(*target):
                self.fail(f"{action} leaves the grid")
            if action == "Forward":
                self.add_line_or_point()
            else:
                self.new_line = True
            self.row, self.column = target
            if action == "Forward":
                self.lines[-1]["points"][-1] = target
        elif action == "RotateLeft":
            self.heading = HEADINGS[(HEADINGS.index(self.heading) + 3) % 4]
        elif action == "RotateRight":
            self.heading = HEADINGS[(HEADINGS.index(self.heading) + 1) % 4]
        elif action == "Sticker":
            self.stickers += 1
            if self.stickers % 2 == 1:
                if not self.lines:
                    self.new_line = True
                else:
                    self.replicate = True
        elif action == "SetPenColor":
            self.color = command["color"]
            self.new_line, self.replicate = True, False
        elif action == "SetPenWidth":
            self.width = command["width"]
            self.new_line, self.replicate = True, False
        elif action == "SetStamp":
            self.stamps.append({"at": (self.row, self.column), "color": self.color,
                                "width": self.width, "stamp": command["stamp"],
                                "order": len(self.lines) + len(self.stamps)})
        elif action == "SetFill":
            last = self.lines[-1] if self.lines else None
            if (last is None or last["fill"] is not None or self.stickers % 2 == 1
                    or last["points"][0] != (self.row, self.column)):
                self.fail("the fill is not allowed here")
            last["fill"] = command["color"]
            self.new_line = True
        elif action == "Procedure":
            self.run(self.task.procedure_program(command["procedure-name"]), depth + 1)
        else:
            self.fail(f"unknown action {action}")

    def add_line_or_point(self):
        here = (self.row, self.column)
        if self.new_line:
            self.lines.append({"points": [here, here], "color": self.color, "width": self.width,
                               "fill": None, "order": len(self.lines) + len(self.stamps)})
            self.new_line = False
            if self.replicate:
                self.lines[-1]["points"].append(here)
                self.replicate = False
        elif self.stickers % 2 == 1 and not self.replicate:
            pass
        else:
            self.lines[-1]["points"].append(self.lines[-1]["points"][-1])
            self.replicate = False


def simplified(points):
    """The corners of a polyline: repeated points and straight-through points dropped."""
    kept = []
    for p in points:
        if kept and kept[-1] == p:
            continue
        if len(kept) >= 2:
            a, b = kept[-2], kept[-1]
            if (b[0] - a[0]) * (p[1] - b[1]) == (b[1] - a[1]) * (p[0] - b[0]) and \
                    (b[0] - a[0]) * (p[0] - b[0]) + (b[1] - a[1]) * (p[1] - b[1]) > 0:
                kept[-1] = p
                continue
        kept.append(p)
    return kept


def fl(value):
    return float(round(value, 4))


def xyz(x, y):
    return {"x": fl(x), "y": fl(y), "z": fl(y)}


def placed(x, y):
    """The envelope's position of a grid node: left out at the origin, as the game writes it."""
    return {"local-position": xyz(x, y)} if (x, y) != (0, 0) else {}


class Task:
    def __init__(self, unit, number, *, cells, home, heading, solution, buttons, texts,
                 pen_color=INK, pen_width=2, fill_color=None, stamp=1, set_stamp=False,
                 scenery=(), procedures=None, texture="Dashed", scale=None,
                 active_procedure=None):
        self.unit = unit
        self.number = number
        self.cell_rows, self.cell_columns = cells
        self.rows, self.columns = self.cell_rows + 1, self.cell_columns + 1
        self.home = home
        self.heading = heading
        self.main = parse(solution)
        self.buttons = buttons
        self.texts = texts
        self.pen_color = pen_color
        self.pen_width = pen_width
        self.fill_color = fill_color or PALETTE[1]
        self.stamp = stamp
        self.set_stamp = set_stamp
        self.scenery = scenery
        # name -> {"program": text, "editable": bool, "containers": int}; an editable procedure
        # starts empty in the task and its program is the child's part of the solution.
        self.procedures = {name: dict(spec, commands=parse(spec["program"]))
                           for name, spec in (procedures or {}).items()}
        self.texture = texture
        self.scale = scale or self.fitting_scale()
        self.active_procedure = active_procedure
        self.check()
        self.walk = Walk(self)
        self.walk.run(self.main)
        if self.walk.stickers % 2:
            raise ValueError(f"{self.key}: an oblique line is left open")

    @property
    def key(self):
        return f"world4/{self.unit_folder}/{self.file_name}"

    @property
    def unit_folder(self):
        return f"unit{self.unit}"

    @property
    def file_name(self):
        return f"{self.number:02d}"

    @property
    def code(self):
        return f"(task-code)world4_{self.unit}_{self.file_name}"

    def fitting_scale(self):
        # The sheet is 12 x 8.4 units around the area's origin. Scenery is 1.5 units wide, and
        # the scenery and the robot of the top row may rise 1.2 units above the sheet's margin.
        half_width = GAP * self.cell_columns / 2
        half_height = GAP * self.cell_rows / 2
        scale = min(1.0, 6.0 / (half_width + SIDE), 4.2 / (half_height + TOP),
                    4.2 / (half_height + BOTTOM))
        return int(scale * 20) / 20

    def has_tile(self, row, column):
        return 1 <= row <= self.rows and 1 <= column <= self.columns

    def procedure_program(self, name):
        if name not in self.procedures:
            raise ValueError(f"{self.key}: no procedure {name}")
        return self.procedures[name]["commands"]

    def check(self):
        if not self.has_tile(*self.home):
            raise ValueError(f"{self.key}: the robot stands off the grid")
        offered = set(self.buttons)
        used = {button_of(c) for c in self.main}
        for spec in self.procedures.values():
            if spec["editable"]:
                used |= {button_of(c) for c in spec["commands"]}
        if not used <= offered:
            raise ValueError(f"{self.key}: the solution needs {sorted(used - offered)}")
        unused = offered - used
        if unused:
            raise ValueError(f"{self.key}: buttons nobody needs: {sorted(unused)}")
        for name, spec in self.procedures.items():
            if spec["editable"] and "containers" in spec and \
                    len(containers(spec["commands"])) > spec["containers"]:
                raise ValueError(f"{self.key}: {name} needs more containers than it has")
        stamps = {c["stamp"] for c in self.main + self.all_procedure_commands()
                  if action_of(c) == "SetStamp"}
        if not self.set_stamp and stamps - {self.stamp}:
            raise ValueError(f"{self.key}: the stamp button without picker gives only {self.stamp}")
        for row, column, _sprite, *_ in self.scenery:
            if not self.has_tile(row, column):
                raise ValueError(f"{self.key}: scenery off the grid")

    def all_procedure_commands(self):
        return [c for spec in self.procedures.values() for c in spec["commands"]]

    # Records of the task file.

    def position(self, row, column):
        return point(row, column, self.rows, self.columns)

    def tiles(self):
        scenery = {(r, c): rest for r, c, *rest in self.scenery}
        records = []
        for row in range(1, self.rows + 1):
            for column in range(1, self.columns + 1):
                children = []
                if (row, column) in scenery:
                    sprite, *scale = scenery[(row, column)]
                    coulisse = {"name": "Coulisse", "prefab-reference": COULISSE,
                                "prefab-admin-reference": COULISSE_ADMIN,
                                "coulisse-sprite-reference": f"{COULISSES}/{sprite}"}
                    if scale and scale[0] != 1:
                        coulisse["local-scale"] = {"x": fl(scale[0]), "y": fl(scale[0]),
                                                   "z": 1.0}
                    children.append(coulisse)
                if (row, column) == tuple(self.home):
                    children.append({"name": "Zefo", "prefab-reference": ROBOT,
                                     "prefab-admin-reference": ROBOT_ADMIN, "draggable": False})
                records.append({"name": f"Tile({row},{column})",
                                **placed(*self.position(row, column)),
                                "prefab-reference": TILE, "prefab-admin-reference": TILE,
                                "grid-position": {"row": row, "column": column},
                                "children": children})
        return records

    def visual_tiles(self):
        records = []
        for row in range(1, self.cell_rows + 1):
            for column in range(1, self.cell_columns + 1):
                x, y = point(row, column, self.cell_rows, self.cell_columns)
                records.append({"name": f"Tile({row},{column})", **placed(x, y),
                                "prefab-reference": VISUAL_TILE,
                                "prefab-admin-reference": VISUAL_TILE,
                                "grid-position": {"row": row, "column": column},
                                "sprite-reference": TILE_TEXTURES[self.texture]})
        return records

    def drawings(self):
        # Templates lie under the tiles: the child's lines and stamps, drawn above the tiles,
        # always cover them.
        drawn = [("line", line) for line in self.walk.lines] + \
                [("stamp", stamp) for stamp in self.walk.stamps]
        drawn.sort(key=lambda item: item[1]["order"])
        records = []
        for order, (kind, item) in enumerate(drawn):
            if kind == "line":
                records.append(self.line_record(item, order))
            else:
                x, y = self.position(*item["at"])
                records.append({"name": "StampDrawing",
                                "local-position": {"x": fl(x), "y": fl(y), "z": 0.0},
                                "prefab-reference": STAMP, "prefab-admin-reference": STAMP_ADMIN,
                                "under-tiles": True, "sorting-order": order,
                                "width": item["width"], "color": guide(item["color"]),
                                "stamp-reference": item["stamp"]})
        return records

    def line_record(self, line, order):
        corners = simplified(line["points"])
        if len(corners) < 2:
            raise ValueError(f"{self.key}: a line of no length")
        closed = len(corners) > 3 and corners[0] == corners[-1]
        if closed:
            corners = corners[:-1]
        if line["fill"] is not None and not closed:
            raise ValueError(f"{self.key}: a filled line that is not closed")
        ox, oy = self.position(*corners[0])
        record = {"name": "LineDrawing", "local-position": {"x": fl(ox), "y": fl(oy), "z": 0.0},
                  "prefab-reference": LINE, "prefab-admin-reference": LINE_ADMIN,
                  "under-tiles": True, "sorting-order": order, "width": line["width"],
                  "color": guide(line["color"]), "sharp-line": True, "is-line-visible": True,
                  "sharp-line-loop": closed}
        if line["fill"] is not None:
            record["has-filling"] = True
            record["filling-color"] = guide(line["fill"])
        record["points"] = []
        for corner in corners:
            x, y = self.position(*corner)
            record["points"].append({"x": fl(x - ox), "y": fl(y - oy)})
        return record

    def procedure_records(self):
        records = []
        for n in (1, 2, 3):
            name = f"Proc{n}"
            spec = self.procedures.get(name)
            if spec is None:
                records.append({"is-available": False, "is-shown": False, "is-editable": True,
                                "procedure-name": name, "containers-count": -1,
                                "containers": []})
                continue
            given = [] if spec["editable"] else containers(spec["commands"])
            count = spec.get("containers", len(given) if given else -1)
            records.append({"is-available": True, "is-shown": True,
                            "is-editable": spec["editable"], "procedure-name": name,
                            "containers-count": count,
                            "containers": [[self.command_record(c) for c in group]
                                           for group in given]})
        return records

    def command_record(self, command):
        action = action_of(command)
        if action in ("RotateLeft", "RotateRight"):
            return {"action-type": action, "icon-reference": ROTATE_ICONS}
        icons = {"Forward": 5, "Jump": 6, "Sticker": 9}
        if action in icons:
            return {"action-type": action, "icon-reference": f"{ICONS}/ActionIcons_{icons[action]}"}
        if action == "Procedure":
            n = int(command["procedure-name"][-1])
            return {"action-type": action, "procedure-name": command["procedure-name"],
                    "icon-reference": f"{ICONS}/ActionIcons_{18 + n}"}
        if action == "SetPenWidth":
            return {"action-type": action, "icon-reference": f"{ICONS}/ActionIcons_18",
                    "icon-param-reference": WIDTH_ICONS[command["width"]],
                    "icon-param-color": WHITE}
        if action == "SetPenColor":
            return {"action-type": action, "icon-reference": f"{ICONS}/ActionIcons_11",
                    "icon-param-reference": f"{ICONS}/ActionIcons_12",
                    "icon-param-color": command["color"]}
        if action == "SetFill":
            return {"action-type": action, "icon-reference": f"{ICONS}/ActionIcons_14",
                    "icon-param-reference": f"{ICONS}/ActionIcons_15",
                    "icon-param-color": command["color"]}
        if action == "SetStamp":
            if command["stamp"] > 6:
                raise ValueError(f"{self.key}: a task file's stamp command reaches stamp 6")
            return {"action-type": action, "icon-reference": f"{ICONS}/ActionIcons_17",
                    "icon-param-reference": f"{ICONS}/ActionIcons_{STAMP_ICONS[command['stamp']]}",
                    "icon-param-color": self.pen_color}
        raise ValueError(f"{self.key}: no record for {action}")

    def action_buttons(self):
        children = []
        for action, toggle, folder in BUTTONS:
            if action not in self.buttons:
                continue
            record = {}
            if action == "SetPenColor":
                record["random-color-option"] = False
            elif action == "SetStamp":
                record["set-stamp"] = self.set_stamp
            elif action == "SetFill":
                record["set-fill"] = True
                record["random-color-option"] = False
            record["prefab-reference"] = f"SceneW4Play/Prefabs/ActionButtons/{folder}/Primary"
            record["toggle-name"] = toggle
            children.append(record)
        return {"cls": "game-object", "name": "ActionButtons", "children": children}

    def game_config(self):
        config = {"pen-color": self.pen_color, "fill-color": self.fill_color}
        if self.active_procedure:
            config["active-procedure-on-start"] = self.active_procedure
        config.update({
            "playground-scale": fl(self.scale),
            "zefos-home-position": {"x": 0.0, "y": 0.0},
            "pen-width": self.pen_width,
            "zefos-heading": self.heading,
            "workbook-connection": False,
            "email": False,
            "task-type": 0,
            "stamp-number-ref": self.stamp,
            "tile-texture": self.texture,
            "procedures": self.procedure_records(),
        })
        return config

    def task_file(self):
        s = fl(self.scale)
        area = {"cls": "game-object", "name": "ScalableArea",
                "local-scale": {"x": s, "y": s, "z": s},
                "children": [
                    {"cls": "game-object", "name": "Tiles", "children": self.tiles()},
                    {"cls": "game-object", "name": "VisualTiles",
                     "children": self.visual_tiles()},
                    {"cls": "game-object", "name": "DrawingsContainer",
                     "children": self.drawings()},
                ]}
        return {"scalable-area": area,
                "background-paper": {"name": "BackgroundPaper", "prefab-reference": PAPER},
                "game-config": self.game_config(),
                "action-buttons": self.action_buttons()}

    def solution(self):
        record = {"main": self.main}
        editable = {name: spec["commands"] for name, spec in self.procedures.items()
                    if spec["editable"]}
        if editable:
            record["procedures"] = editable
        return record


def containers(commands):
    """Commands grouped as a panel shows them: equal neighbours share a container."""
    groups = []
    for command in commands:
        if groups and groups[-1][-1] == command:
            groups[-1].append(command)
        else:
            groups.append([command])
    return groups


def dump(value):
    """JSON as the game writes it (two spaces, UTF-8, a final newline)."""
    return json.dumps(value, indent=2, ensure_ascii=False) + "\n"
