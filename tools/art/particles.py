"""Small pictures for the robot's particle effects.

White pictures are tinted by their effect (the stamp and pencil effects take the pen colour);
the others keep their own colours. All are 40 x 40 (0.4 units) before the effect scales them.
"""

import os

from svgkit import (INK, WHITE, SKY_LIGHT, YELLOW, TINT_SHADE, Svg, polygon_d, rounded_polygon_d,
                    star_points, root)


def spark():
    svg = Svg(40, 40)
    svg.path(rounded_polygon_d(star_points(20, 20, 18, 6, 4), 2), fill=WHITE)
    return svg


def dot():
    svg = Svg(40, 40)
    svg.circle(20, 20, 16, fill=WHITE)
    svg.circle(20, 20, 9, fill=WHITE, opacity=0.6)
    return svg


def puff():
    svg = Svg(40, 40)
    with svg.group(fill=WHITE):
        for x, y, r in ((14, 23, 10), (26, 23, 10), (20, 15, 10)):
            svg.circle(x, y, r)
    svg.path("M10 28 Q20 34 30 28", fill="none", stroke=TINT_SHADE, stroke_width=3,
             stroke_linecap="round")
    return svg


def zzz():
    svg = Svg(40, 40)
    svg.path("M9 8 L31 8 L9 32 L31 32", fill="none", stroke=INK, stroke_width=9,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path("M9 8 L31 8 L9 32 L31 32", fill="none", stroke=WHITE, stroke_width=4,
             stroke_linecap="round", stroke_linejoin="round")
    return svg


def tear():
    svg = Svg(40, 40)
    svg.path("M20 4 Q31 19 31 25 A11 11 0 0 1 9 25 Q9 19 20 4 Z", fill=SKY_LIGHT, stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    return svg


def streak():
    svg = Svg(40, 40)
    svg.path("M6 20 L34 20", fill="none", stroke=WHITE, stroke_width=7, stroke_linecap="round")
    return svg


def bang():
    svg = Svg(40, 40)
    svg.path(polygon_d(star_points(20, 20, 18, 9, 7)), fill=YELLOW, stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    return svg


def star():
    """The stars of a finished drawing: five-pointed, yellow, outlined."""
    svg = Svg(40, 40)
    svg.path(rounded_polygon_d(star_points(20, 21, 18, 8, 5), 2), fill=YELLOW, stroke=INK,
             stroke_width=3, stroke_linejoin="round")
    return svg


def main():
    folder = os.path.join(root(), "SceneW4", "Textures", "Particles")
    for name, draw in (("Spark", spark), ("Dot", dot), ("Puff", puff), ("Zzz", zzz),
                       ("Tear", tear), ("Streak", streak), ("Bang", bang), ("Star", star)):
        draw().save(os.path.join(folder, name + ".svg"))


if __name__ == "__main__":
    main()
