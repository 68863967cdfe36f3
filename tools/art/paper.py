"""Draws the grid cells, the grid point, the push pin, the fill colour indicator and the paper.

Grid cells are 220 x 220: the cell between four grid points is the middle 200 x 200 (2 world
units, the World 4 gap), and the 10 pixel margin lets every cell draw whole marks at its
corners; neighbouring cells draw the same marks on top of each other, so a grid shows no
half dots at its border. They are drawn in light grey so that a grid colour tint recolours
them (the tint multiplies).
"""

import math
import os
import random

from svgkit import (INK, WHITE, CORAL, YELLOW, GREY_LIGHT, PAPER, PAPER_FIBRE, PAPER_EDGE,
                    ICON_OUTLINE, Svg, num, polygon_d, root)

TEXTURES = os.path.join(root(), "SceneW4", "Textures")
CELL = 200
MARGIN = 10
TILE = CELL + 2 * MARGIN
TILE_INK = GREY_LIGHT
TILE_LINE = 5


def corners():
    m = MARGIN
    return [(m, m), (m + CELL, m), (m + CELL, m + CELL), (m, m + CELL)]


def tile_dashed():
    svg = Svg(TILE, TILE)
    dash = 14
    count = 8  # dashes per edge between the corner dashes
    step = CELL / count
    d = []
    c = corners()
    for i in range(4):
        (x0, y0), (x1, y1) = c[i], c[(i + 1) % 4]
        ux, uy = (x1 - x0) / CELL, (y1 - y0) / CELL
        for k in range(count + 1):
            # Symmetric along the edge, so both cells sharing it draw the same dashes.
            t = k * step
            a = max(0.0, t - dash / 2)
            b = min(CELL, t + dash / 2)
            d.append(f"M{num(x0 + ux * a)} {num(y0 + uy * a)} L{num(x0 + ux * b)} {num(y0 + uy * b)}")
    svg.path(" ".join(d), fill="none", stroke=TILE_INK, stroke_width=TILE_LINE,
             stroke_linecap="round")
    return svg


def tile_corners():
    svg = Svg(TILE, TILE)
    arm = 18
    d = []
    for x, y in corners():
        d.append(f"M{num(x - arm)} {num(y)} L{num(x + arm)} {num(y)}")
        d.append(f"M{num(x)} {num(y - arm)} L{num(x)} {num(y + arm)}")
    svg.path(" ".join(d), fill="none", stroke=TILE_INK, stroke_width=TILE_LINE + 1,
             stroke_linecap="round")
    return svg


def tile_dots():
    svg = Svg(TILE, TILE)
    with svg.group(fill=TILE_INK):
        for x, y in corners():
            svg.circle(x, y, 8)
    return svg


def grid_point():
    """The grid point where the robot stands (0.6 units); light so a tint can colour it."""
    svg = Svg(60, 60)
    svg.circle(30, 30, 22, fill=WHITE, stroke=GREY_LIGHT, stroke_width=5)
    svg.circle(30, 30, 8, fill=GREY_LIGHT)
    return svg


def push_pin():
    """The pin at the start of an oblique line, seen from the side; its point is the pivot."""
    svg = Svg(100, 100)
    tip = (30, 88)
    out = dict(stroke=INK, stroke_width=ICON_OUTLINE, stroke_linejoin="round")
    svg.ellipse(tip[0] + 4, tip[1], 12, 4, fill=INK, opacity=0.16)
    ux, uy = math.sin(math.radians(28)), -math.cos(math.radians(28))
    svg.path(f"M{num(tip[0])} {num(tip[1])} L{num(tip[0] + 38 * ux)} {num(tip[1] + 38 * uy)}",
             fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    cx, cy = tip[0] + 44 * ux, tip[1] + 44 * uy
    with svg.group(transform=f"rotate(28 {num(cx)} {num(cy)})", fill=CORAL, **out):
        svg.rect(cx - 17, cy - 3, 34, 11, 5)
        svg.rect(cx - 9, cy - 24, 18, 22, 4)
        svg.rect(cx - 15, cy - 33, 30, 11, 5.5)
    with svg.group(transform=f"rotate(28 {num(cx)} {num(cy)})", fill=WHITE, opacity=0.6):
        svg.rect(cx - 5, cy - 20, 4, 14, 2)
    return svg, (tip[0] / 100, (100 - tip[1]) / 100)


def fill_colour_indicator():
    """Marks the first point of the line: come back here to fill the shape."""
    svg = Svg(60, 60)
    dashes = []
    for i in range(8):
        a0 = math.radians(i * 45 + 8)
        a1 = math.radians(i * 45 + 34)
        r = 24
        dashes.append(f"M{num(30 + r * math.cos(a0))} {num(30 + r * math.sin(a0))} "
                      f"A{r} {r} 0 0 1 {num(30 + r * math.cos(a1))} {num(30 + r * math.sin(a1))}")
    svg.path(" ".join(dashes), fill="none", stroke=INK, stroke_width=8, stroke_linecap="round")
    svg.path(" ".join(dashes), fill="none", stroke=YELLOW, stroke_width=4, stroke_linecap="round")
    # A paint drop in the middle.
    svg.path("M30 17 Q38 28 38 33 A8 8 0 0 1 22 33 Q22 28 30 17 Z", fill=YELLOW, stroke=INK,
             stroke_width=3.5, stroke_linejoin="round")
    return svg


def line_default():
    """Texture of a drawn line, stretched along it: plain white, so the line colour shows."""
    svg = Svg(64, 32)
    svg.rect(0, 0, 64, 32, fill=WHITE)
    return svg


def line_sticker():
    """Texture of an open oblique line, repeated along it: dashes, until the second pin."""
    svg = Svg(64, 32)
    svg.rect(4, 0, 36, 32, 16, fill=WHITE)
    return svg


def paper():
    """A sheet of warm white paper, 12 x 8.4 units, with a soft shadow and a few fibres."""
    w, h = 1200, 840
    svg = Svg(w, h)
    rng = random.Random(4)
    svg.rect(14, 18, w - 22, h - 24, 22, fill=INK, opacity=0.08)
    svg.rect(6, 6, w - 20, h - 20, 18, fill=PAPER, stroke=PAPER_EDGE, stroke_width=3)
    fibres = []
    for _ in range(70):
        x = rng.uniform(40, w - 60)
        y = rng.uniform(40, h - 60)
        a = rng.uniform(0, math.pi)
        length = rng.uniform(10, 34)
        bend = rng.uniform(-6, 6)
        x1, y1 = x + length * math.cos(a), y + length * math.sin(a)
        mx, my = (x + x1) / 2 - bend * math.sin(a), (y + y1) / 2 + bend * math.cos(a)
        fibres.append(f"M{num(x)} {num(y)} Q{num(mx)} {num(my)} {num(x1)} {num(y1)}")
    svg.path(" ".join(fibres), fill="none", stroke=PAPER_FIBRE, stroke_width=2.2,
             stroke_linecap="round", opacity=0.8)
    specks = []
    for _ in range(60):
        x = rng.uniform(30, w - 50)
        y = rng.uniform(30, h - 50)
        r = rng.uniform(1.2, 2.6)
        specks.append((x, y, r))
    with svg.group(fill=PAPER_FIBRE, opacity=0.9):
        for x, y, r in specks:
            svg.circle(x, y, r)
    return svg


def main():
    tile = os.path.join(TEXTURES, "Tile")
    for name, draw in (("Primary", tile_dashed), ("Corners", tile_corners), ("Dots", tile_dots)):
        # By reference "SceneW4/Textures/Tile/<name>", and as a folder of its own.
        draw().save(os.path.join(tile, name + ".svg"))
        draw().save(os.path.join(tile, name, name + ".svg"))
    grid_point().save(os.path.join(tile, "GridPoint.svg"))
    pin, pivot = push_pin()
    pin.save(os.path.join(TEXTURES, "PushPin", "PushPin.svg"), pivot=pivot)
    fill_colour_indicator().save(os.path.join(TEXTURES, "FillColorIndicator",
                                              "FillColorIndicator.svg"))
    paper().save(os.path.join(TEXTURES, "BackgroundPaper", "Paper.svg"))
    line_default().save(os.path.join(TEXTURES, "Lines", "Default.svg"))
    line_sticker().save(os.path.join(TEXTURES, "Lines", "Sticker.svg"))


if __name__ == "__main__":
    main()
