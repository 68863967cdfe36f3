"""The seven stamp shapes, as pressed on the paper and as picker swatches.

Stamps are white with light grey details: the stamp takes the pen colour as its tint, so it
prints in that colour with the details a shade darker. Shape k is stamp number k.
Stamps are 200 x 200 pictures (2 world units, one grid cell, at scale 1 = pen width 5).
"""

import math
import os

from svgkit import (INK, WHITE, TINT_SHADE, ICON_OUTLINE, Svg, num, polygon_d,
                    rounded_polygon_d, star_points, heart_d, root)

NAMES = {1: "Star", 2: "Heart", 3: "Flower", 4: "Sun", 5: "Fish", 6: "House", 7: "Tree"}


def _circle(cx, cy, r):
    return ("circle", cx, cy, r)


def _path(d):
    return ("path", d)


def shape(number):
    """(silhouette parts, detail strokes) of a stamp in a -100..100 box."""
    if number == 1:
        body = [_path(rounded_polygon_d(star_points(0, 8, 92, 40), 10))]
        detail = [_path(rounded_polygon_d(star_points(0, 8, 52, 23), 6))]
        return body, detail, "stroke"
    if number == 2:
        body = [_path(heart_d(0, 2, 84))]
        detail = [_path("M28 -52 Q58 -50 62 -20")]
        return body, detail, "stroke"
    if number == 3:
        body = []
        for i in range(5):
            a = math.radians(-90 + i * 72)
            body.append(_circle(46 * math.cos(a), 46 * math.sin(a) + 4, 38))
        detail = [("fill", _circle(0, 4, 28))]
        return body, detail, "mixed"
    if number == 4:
        rays = []
        for i in range(8):
            a = math.radians(i * 45 - 90)
            b = math.radians(i * 45 - 90 - 19)
            c = math.radians(i * 45 - 90 + 19)
            rays.append(_path(rounded_polygon_d(
                [(94 * math.cos(a), 94 * math.sin(a)), (56 * math.cos(c), 56 * math.sin(c)),
                 (56 * math.cos(b), 56 * math.sin(b))], 8)))
        body = rays + [_circle(0, 0, 58)]
        detail = [_path("M-24 -14 L-24 -6"), _path("M24 -14 L24 -6"),
                  _path("M-26 16 Q0 40 26 16")]
        return body, detail, "stroke"
    if number == 5:
        k = 0.88
        f = [(-86, 0), (-60, -58), (30, -62), (70, -34), (96, -58), (102, -60), (100, -50),
             (92, 0), (100, 50), (102, 60), (96, 58), (70, 34), (30, 62), (-60, 58), (-86, 0)]
        f = [(x * k + 4, y * k) for x, y in f]
        p = [f"{num(x)} {num(y)}" for x, y in f]
        body = [_path(f"M{p[0]} C{p[1]} {p[2]} {p[3]} L{p[4]} Q{p[5]} {p[6]} L{p[7]} L{p[8]} "
                      f"Q{p[9]} {p[10]} L{p[11]} C{p[12]} {p[13]} {p[14]} Z")]
        detail = [("fill", _circle(-46, -10, 10)), _path("M-14 -30 Q2 0 -14 30")]
        return body, detail, "mixed"
    if number == 6:
        body = [_path(rounded_polygon_d([(0, -92), (92, -6), (70, -6), (70, 86), (-70, 86),
                                         (-70, -6), (-92, -6)], 10))]
        detail = [("fill", _path(rounded_polygon_d([(-18, 86), (-18, 32), (18, 32), (18, 86)], 6))),
                  ("fill", _path(rounded_polygon_d([(30, 4), (56, 4), (56, 28), (30, 28)], 5)))]
        return body, detail, "mixed"
    if number == 7:
        body = [_path(rounded_polygon_d([(-20, 30), (20, 30), (24, 94), (-24, 94)], 8)),
                _circle(0, -44, 50), _circle(-42, -4, 42), _circle(42, -4, 42), _circle(0, 6, 44)]
        detail = [_path("M-26 -44 Q-30 -66 -10 -76"), ("fill", _path(
            rounded_polygon_d([(-14, 44), (14, 44), (17, 92), (-17, 92)], 5)))]
        return body, detail, "mixed"
    raise ValueError(number)


def _emit(svg, part, **attrs):
    if part[0] == "circle":
        _, cx, cy, r = part
        svg.circle(cx, cy, r, **attrs)
    else:
        svg.path(part[1], **attrs)


def draw(svg, number, cx, cy, scale, outline):
    """Draws stamp `number` centred at (cx, cy); 1.0 scale fills 200 x 200."""
    body, details, _ = shape(number)
    with svg.group(transform=f"translate({num(cx)} {num(cy)}) scale({num(scale)})"):
        if outline:
            # The outline of the whole silhouette: every part stroked wide, then filled over.
            w = ICON_OUTLINE * 2 / scale
            with svg.group(fill=INK, stroke=INK, stroke_width=num(w), stroke_linejoin="round"):
                for part in body:
                    _emit(svg, part)
        with svg.group(fill=WHITE):
            for part in body:
                _emit(svg, part)
        strokes = [d for d in details if d[0] != "fill"]
        fills = [d[1] for d in details if d[0] == "fill"]
        if fills:
            with svg.group(fill=TINT_SHADE):
                for part in fills:
                    _emit(svg, part)
        if strokes:
            with svg.group(fill="none", stroke=TINT_SHADE, stroke_width=14, stroke_linecap="round",
                           stroke_linejoin="round"):
                for part in strokes:
                    _emit(svg, part)


def main():
    folder = os.path.join(root(), "SceneW4", "Textures", "Stamps")
    if os.path.isdir(folder):
        for f in os.listdir(folder):
            os.remove(os.path.join(folder, f))
    for number, name in NAMES.items():
        svg = Svg(200, 200)
        draw(svg, number, 100, 100, 1.0, outline=False)
        svg.save(os.path.join(folder, f"Stamp_{number}.svg"))


if __name__ == "__main__":
    main()
