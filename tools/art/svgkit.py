"""Small helpers shared by the art generators: the palette, a tidy SVG writer and shapes.

Every picture of the game is written by these scripts, so the palette and the line weights
stay the same everywhere. Only features that SDL2_image's nanosvg draws are used: basic
shapes, paths, solid fills, strokes, opacity and transforms; no text, gradients or CSS.
"""

import json
import math
import os

# Palette. Outlines are INK; tintable sprites are WHITE with TINT_SHADE details, so that a
# multiplicative tint gives the tint colour and a slightly darker shade of it.
INK = "#2e3a59"
INK_SOFT = "#5b6785"
WHITE = "#ffffff"
PAPER = "#fffcf5"
PAPER_FIBRE = "#efe6d2"
PAPER_EDGE = "#e6dcc6"
SKY = "#5ec8e5"
SKY_DARK = "#3aa6c9"
SKY_LIGHT = "#b4ecf8"
YELLOW = "#ffc83d"
ORANGE = "#ff9f43"
CORAL = "#ff6b57"
PINK = "#ff8fb1"
GREEN = "#5cc46b"
PURPLE = "#9b7bdc"
BLUE = "#4a7fe0"
GREY_LIGHT = "#c4cad4"
GREY = "#8c95a8"
TINT_SHADE = "#d2d2d2"
EYE = "#e8fbff"

# Line weights.
ICON_OUTLINE = 5
ICON_DETAIL = 4
ROBOT_OUTLINE = 5.5


def num(value):
    """A number as short text: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attr_name(name):
    return name.rstrip("_").replace("_", "-")


def _attr_value(value):
    if isinstance(value, float):
        return num(value)
    return str(value)


# Inherited presentation attributes that a file sets once, on its outer group, and their
# SVG defaults (what an element without them would get).
INHERITED = {"fill": "#000000", "stroke": "none", "stroke-width": "1",
             "stroke-linejoin": "miter", "stroke-linecap": "butt"}


class Node:
    def __init__(self, tag, attrs):
        self.tag = tag
        self.attrs = {_attr_name(k): _attr_value(v) for k, v in attrs.items() if v is not None}
        self.children = []


class Svg:
    """Collects elements as a tree and writes them with 2-space indentation.

    On writing, each inherited style that most elements share (the ink outline, usually) is
    moved to one group around the picture, so a colour is written once per file where it can.
    """

    def __init__(self, width, height, view=None):
        self.width = width
        self.height = height
        self.view = view or (0, 0, width, height)
        self.root = Node("g", {})
        self.stack = [self.root]

    def add(self, tag, **attrs):
        self.stack[-1].children.append(Node(tag, attrs))

    def group(self, **attrs):
        svg = self

        class _Group:
            def __enter__(self):
                node = Node("g", attrs)
                svg.stack[-1].children.append(node)
                svg.stack.append(node)
                return svg

            def __exit__(self, *exc):
                svg.stack.pop()

        return _Group()

    # Shapes.
    def circle(self, cx, cy, r, **attrs):
        self.add("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)

    def rect(self, x, y, w, h, r=0, **attrs):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                 rx=float(r) if r else None, **attrs)

    def path(self, d, **attrs):
        self.add("path", d=d, **attrs)

    def _leaves(self, node=None, chain=()):
        node = node or self.root
        for child in node.children:
            if child.tag == "g":
                yield from self._leaves(child, chain + (child,))
            else:
                yield child, chain

    def _hoist(self):
        outer = {}
        for name, default in INHERITED.items():
            values = {}
            leaves = list(self._leaves())
            for leaf, chain in leaves:
                value = leaf.attrs.get(name)
                if value is None:
                    for g in reversed(chain):
                        if name in g.attrs:
                            value = g.attrs[name]
                            break
                values[value] = values.get(value, 0) + 1
            best = max(((n, v) for v, n in values.items() if v is not None and v != default),
                       default=None)
            if best is None or best[0] < 3:
                continue
            value = best[1]
            outer[name] = value
            for leaf, chain in leaves:
                set_above = any(name in g.attrs for g in chain)
                if set_above:
                    continue
                if leaf.attrs.get(name) == value:
                    del leaf.attrs[name]
                elif name not in leaf.attrs:
                    leaf.attrs[name] = default
        return outer

    def _write(self, node, depth, out):
        pad = "  " * depth
        attrs = "".join(f' {k}="{v}"' for k, v in node.attrs.items())
        if node.children:
            out.append(f"{pad}<{node.tag}{attrs}>")
            for child in node.children:
                self._write(child, depth + 1, out)
            out.append(f"{pad}</{node.tag}>")
        else:
            out.append(f"{pad}<{node.tag}{attrs}/>")

    def text(self):
        outer = self._hoist()
        vx, vy, vw, vh = self.view
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="{num(vx)} {num(vy)} {num(vw)} {num(vh)}">')
        out = [head]
        if outer:
            top = Node("g", {})
            top.attrs = outer
            top.children = self.root.children
            self._write(top, 1, out)
        else:
            for child in self.root.children:
                self._write(child, 1, out)
        out.append("</svg>")
        return "\n".join(out) + "\n"

    def save(self, path, pivot=None, pixels_per_unit=None):
        """Writes the SVG and, when the pivot or scale is not the default, its sidecar.

        pivot: (x, y) fractions from the lower-left corner of the picture.
        """
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        side = os.path.splitext(path)[0] + ".json"
        settings = {}
        if pixels_per_unit is not None and pixels_per_unit != 100:
            settings["pixels-per-unit"] = pixels_per_unit
        if pivot is not None and tuple(pivot) != (0.5, 0.5):
            settings["pivot"] = [round(pivot[0], 4), round(pivot[1], 4)]
        if settings:
            with open(side, "w", encoding="utf-8") as f:
                f.write(json.dumps(settings) + "\n")
        elif os.path.exists(side):
            os.remove(side)


# Path helpers.
def pts(points):
    return " ".join(f"{num(x)} {num(y)}" for x, y in points)


def polygon_d(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def polyline_d(points):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)


def rounded_polygon_d(points, radius):
    """A closed polygon whose corners are rounded with quadratic curves."""
    n = len(points)
    out = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        d1 = math.dist(p0, p1)
        d2 = math.dist(p1, p2)
        r1 = min(radius, d1 / 2)
        r2 = min(radius, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * r1 / d1, p1[1] + (p0[1] - p1[1]) * r1 / d1)
        b = (p1[0] + (p2[0] - p1[0]) * r2 / d2, p1[1] + (p2[1] - p1[1]) * r2 / d2)
        out.append((a, p1, b))
    d = f"M{num(out[0][0][0])} {num(out[0][0][1])}"
    for i, (a, c, b) in enumerate(out):
        if i > 0:
            d += f" L{num(a[0])} {num(a[1])}"
        d += f" Q{num(c[0])} {num(c[1])} {num(b[0])} {num(b[1])}"
    return d + " Z"


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    points = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def heart_d(cx, cy, s):
    """A heart about 2s wide, its point at (cx, cy + s)."""
    return (f"M{num(cx)} {num(cy + s)} "
            f"C{num(cx - 0.2 * s)} {num(cy + 0.8 * s)} {num(cx - s)} {num(cy + 0.3 * s)} "
            f"{num(cx - s)} {num(cy - 0.3 * s)} "
            f"C{num(cx - s)} {num(cy - 0.78 * s)} {num(cx - 0.55 * s)} {num(cy - 1.0 * s)} "
            f"{num(cx - 0.25 * s)} {num(cy - 0.95 * s)} "
            f"C{num(cx - 0.08 * s)} {num(cy - 0.92 * s)} {num(cx)} {num(cy - 0.75 * s)} "
            f"{num(cx)} {num(cy - 0.62 * s)} "
            f"C{num(cx)} {num(cy - 0.75 * s)} {num(cx + 0.08 * s)} {num(cy - 0.92 * s)} "
            f"{num(cx + 0.25 * s)} {num(cy - 0.95 * s)} "
            f"C{num(cx + 0.55 * s)} {num(cy - 1.0 * s)} {num(cx + s)} {num(cy - 0.78 * s)} "
            f"{num(cx + s)} {num(cy - 0.3 * s)} "
            f"C{num(cx + s)} {num(cy + 0.3 * s)} {num(cx + 0.2 * s)} {num(cy + 0.8 * s)} "
            f"{num(cx)} {num(cy + s)} Z")


def arc_d(cx, cy, r, a0, a1):
    """An open circular arc from angle a0 to a1 (degrees, clockwise on screen)."""
    x0 = cx + r * math.cos(math.radians(a0))
    y0 = cy + r * math.sin(math.radians(a0))
    x1 = cx + r * math.cos(math.radians(a1))
    y1 = cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{num(x0)} {num(y0)} A{num(r)} {num(r)} 0 {large} {sweep} {num(x1)} {num(y1)}"


def root():
    """The repository's resources folder."""
    here = os.path.dirname(os.path.abspath(__file__))
    return os.path.normpath(os.path.join(here, "..", "..", "resources"))
