"""The seven scenery sets: pieces that stand on grid points around the drawing.

Each piece is 150 x 150 (1.5 units) and stands on its pivot, the middle of its base, so it
sits on the grid point it belongs to; lower pieces are drawn in front of higher ones.
Folders: Textures/Coulisses/Set01 ... Set07.
"""

import math
import os

from svgkit import (INK, WHITE, SKY, SKY_DARK, SKY_LIGHT, YELLOW, ORANGE, CORAL, PINK, GREEN,
                    PURPLE, BLUE, GREY_LIGHT, GREY, Svg, num, polygon_d, rounded_polygon_d,
                    star_points, heart_d, root)

S = 150
BASE = 136  # y of the ground line
PIVOT = (0.5, (S - BASE) / S)
OUT = dict(stroke=INK, stroke_width=4.5, stroke_linejoin="round", stroke_linecap="round")
LEAF = "#7fd27a"
LEAF_DARK = "#4fae5a"
WOOD = "#c98b55"
WOOD_DARK = "#9c6638"
STONE = "#d5d9e0"
SNOW = "#f4f8fb"
SAND = "#f5d99a"


def piece():
    svg = Svg(S, S)
    svg.ellipse(75, BASE, 40, 7, fill=INK, opacity=0.12)
    return svg


def tulip(colour):
    svg = piece()
    svg.path(f"M75 {BASE} L75 70", fill="none", stroke=INK, stroke_width=10)
    svg.path(f"M75 {BASE} L75 70", fill="none", stroke=LEAF_DARK, stroke_width=4)
    svg.path(f"M75 120 Q50 112 48 88 Q70 92 75 112", fill=LEAF, **OUT)
    svg.path(f"M75 110 Q100 104 104 82 Q82 86 75 104", fill=LEAF, **OUT)
    svg.path("M52 40 L62 54 L75 36 L88 54 L98 40 L98 62 Q98 82 75 82 Q52 82 52 62 Z",
             fill=colour, **OUT)
    return svg


def sunflower():
    svg = piece()
    svg.path(f"M75 {BASE} L75 74", fill="none", stroke=INK, stroke_width=10)
    svg.path(f"M75 {BASE} L75 74", fill="none", stroke=LEAF_DARK, stroke_width=4)
    svg.path("M75 118 Q50 116 46 96 Q68 96 75 112", fill=LEAF, **OUT)
    petals = []
    for i in range(12):
        a = math.radians(i * 30)
        petals.append(_circle_pt(75, 50, 26, a))
    for x, y in petals:
        svg.circle(x, y, 11, fill=YELLOW, **OUT)
    svg.circle(75, 50, 20, fill=WOOD_DARK, **OUT)
    svg.circle(69, 45, 4, fill=WOOD)
    return svg


def _circle_pt(cx, cy, r, a):
    return cx + r * math.cos(a), cy + r * math.sin(a)


def bush():
    svg = piece()
    with svg.group(fill=LEAF, **OUT):
        svg.path(f"M30 {BASE - 2} Q18 {BASE - 30} 40 96 Q40 66 72 70 Q96 52 112 84 "
                 f"Q136 92 122 {BASE - 2} Z")
    for x, y in ((52, 108), (82, 92), (100, 116)):
        svg.circle(x, y, 6, fill=CORAL, stroke=INK, stroke_width=3)
    return svg


def mushroom():
    svg = piece()
    svg.path(f"M62 {BASE - 2} L64 90 L86 90 L88 {BASE - 2} Z", fill=WHITE, **OUT)
    svg.path("M28 92 Q30 44 75 42 Q120 44 122 92 Z", fill=CORAL, **OUT)
    with svg.group(fill=WHITE):
        for x, y, r in ((54, 66, 8), (80, 56, 7), (100, 76, 7), (74, 80, 5)):
            svg.circle(x, y, r)
    return svg


def pine():
    svg = piece()
    svg.rect(66, 110, 18, BASE - 110, 3, fill=WOOD, **OUT)
    for top, half, bottom in ((18, 30, 60), (40, 40, 88), (64, 50, 116)):
        svg.path(rounded_polygon_d([(75, top), (75 + half, bottom), (75 - half, bottom)], 6),
                 fill=LEAF_DARK, **OUT)
    return svg


def round_tree():
    svg = piece()
    svg.path(f"M64 {BASE} L68 84 L82 84 L86 {BASE} Z", fill=WOOD, **OUT)
    svg.circle(75, 58, 44, fill=LEAF, **OUT)
    svg.path("M50 48 Q52 32 68 28", fill="none", stroke=WHITE, stroke_width=6,
             stroke_linecap="round", opacity=0.6)
    for x, y in ((60, 70), (92, 52), (88, 80)):
        svg.circle(x, y, 6, fill=CORAL, stroke=INK, stroke_width=3)
    return svg


def stump():
    svg = piece()
    svg.path(f"M42 {BASE - 4} L48 92 L102 92 L108 {BASE - 4} Q75 {BASE + 6} 42 {BASE - 4} Z",
             fill=WOOD, **OUT)
    svg.ellipse(75, 92, 27, 10, fill=SAND, **OUT)
    svg.ellipse(75, 92, 14, 5, fill="none", stroke=WOOD_DARK, stroke_width=3)
    svg.path("M108 100 Q122 92 118 80", fill="none", stroke=LEAF_DARK, stroke_width=5)
    svg.ellipse(118, 76, 8, 5, fill=LEAF, stroke=INK, stroke_width=3)
    return svg


def rock():
    svg = piece()
    svg.path(rounded_polygon_d([(34, BASE - 2), (44, 96), (70, 80), (100, 86), (118, BASE - 2)],
                               10), fill=STONE, **OUT)
    svg.path("M60 98 Q70 92 80 98", fill="none", stroke=GREY, stroke_width=4,
             stroke_linecap="round")
    return svg


def barn():
    svg = piece()
    svg.path(rounded_polygon_d([(30, BASE - 2), (30, 72), (75, 38), (120, 72), (120, BASE - 2)],
                               6), fill=CORAL, **OUT)
    svg.rect(58, 96, 34, BASE - 98, 3, fill=WHITE, **OUT)
    svg.path(f"M58 96 L92 {BASE - 2} M92 96 L58 {BASE - 2}", fill="none", stroke=INK,
             stroke_width=3.5)
    svg.circle(75, 70, 9, fill=YELLOW, **OUT)
    return svg


def haystack():
    svg = piece()
    svg.path(f"M32 {BASE - 2} Q30 70 75 56 Q120 70 118 {BASE - 2} Z", fill=YELLOW, **OUT)
    for x0, y0, x1, y1 in ((50, 90, 58, 104), (80, 78, 86, 92), (96, 104, 102, 118),
                           (62, 114, 68, 126)):
        svg.path(f"M{x0} {y0} L{x1} {y1}", fill="none", stroke=ORANGE, stroke_width=4,
                 stroke_linecap="round")
    return svg


def fence():
    svg = piece()
    svg.rect(20, 92, 110, 12, 4, fill=WOOD, **OUT)
    svg.rect(20, 112, 110, 12, 4, fill=WOOD, **OUT)
    for x in (28, 62, 96):
        svg.path(rounded_polygon_d([(x, BASE - 2), (x, 84), (x + 13, 74), (x + 26, 84),
                                    (x + 26, BASE - 2)], 4), fill=SAND, **OUT)
    return svg


def well():
    svg = piece()
    svg.rect(44, 60, 8, 50, fill=WOOD, **OUT)
    svg.rect(98, 60, 8, 50, fill=WOOD, **OUT)
    svg.path(rounded_polygon_d([(34, 64), (75, 34), (116, 64)], 6), fill=CORAL, **OUT)
    svg.path(f"M40 100 L40 {BASE - 4} Q75 {BASE + 6} 110 {BASE - 4} L110 100 Z", fill=STONE,
             **OUT)
    svg.ellipse(75, 100, 35, 10, fill=SKY, **OUT)
    return svg


def house(colour, roof):
    svg = piece()
    svg.rect(36, 70, 78, BASE - 72, 6, fill=colour, **OUT)
    svg.path(rounded_polygon_d([(26, 74), (75, 30), (124, 74)], 6), fill=roof, **OUT)
    svg.rect(64, 100, 22, BASE - 102, 4, fill=WOOD, **OUT)
    svg.rect(44, 82, 16, 16, 3, fill=SKY_LIGHT, **OUT)
    svg.rect(92, 82, 16, 16, 3, fill=SKY_LIGHT, **OUT)
    return svg


def tower():
    svg = piece()
    svg.rect(52, 46, 46, BASE - 48, 6, fill=STONE, **OUT)
    svg.path("M46 50 L46 34 L58 34 L58 42 L69 42 L69 34 L81 34 L81 42 L92 42 L92 34 L104 34 "
             "L104 50 Z", fill=STONE, **OUT)
    svg.path(f"M66 {BASE - 2} L66 110 Q75 100 84 110 L84 {BASE - 2} Z", fill=WOOD, **OUT)
    svg.rect(69, 64, 12, 20, 6, fill=INK)
    svg.path("M75 34 L75 12", fill="none", stroke=INK, stroke_width=4)
    svg.path("M75 12 L96 18 L75 24 Z", fill=CORAL, **OUT)
    return svg


def lamp():
    svg = piece()
    svg.rect(70, 52, 10, BASE - 56, 3, fill=GREY, **OUT)
    svg.rect(58, BASE - 12, 34, 10, 4, fill=GREY, **OUT)
    svg.path("M56 52 L94 52 L86 24 L64 24 Z", fill=YELLOW, **OUT)
    svg.path("M60 24 L90 24 L75 12 Z", fill=GREY, **OUT)
    return svg


def lighthouse():
    svg = piece()
    svg.path(f"M52 {BASE - 2} L60 54 L90 54 L98 {BASE - 2} Z", fill=WHITE, **OUT)
    svg.path("M57 84 L93 84 L95 100 L55 100 Z", fill=CORAL, stroke="none")
    svg.path("M54 112 L96 112 L97 124 L53 124 Z", fill=CORAL, stroke="none")
    svg.path(f"M52 {BASE - 2} L60 54 L90 54 L98 {BASE - 2} Z", fill="none", **OUT)
    svg.rect(60, 34, 30, 20, 4, fill=YELLOW, **OUT)
    svg.path("M56 34 L94 34 L75 16 Z", fill=CORAL, **OUT)
    return svg


def sailboat():
    svg = piece()
    svg.path(f"M28 110 L122 110 Q112 {BASE} 75 {BASE} Q38 {BASE} 28 110 Z", fill=CORAL, **OUT)
    svg.path("M75 110 L75 24", fill="none", stroke=INK, stroke_width=5)
    svg.path("M80 30 L118 100 L80 100 Z", fill=WHITE, **OUT)
    svg.path("M70 40 L40 100 L70 100 Z", fill=SKY_LIGHT, **OUT)
    return svg


def palm():
    svg = piece()
    svg.path(f"M68 {BASE} Q64 100 78 62 L86 64 Q76 100 82 {BASE} Z", fill=WOOD, **OUT)
    for angle in (-160, -120, -60, -20, 30, 150):
        a = math.radians(angle)
        x, y = 82 + 26 * math.cos(a), 62 + 26 * math.sin(a) * 0.8
        svg.ellipse(x, y, 28, 10, fill=LEAF, transform=f"rotate({num(angle)} {num(x)} {num(y)})",
                    **OUT)
    svg.circle(78, 66, 6, fill=WOOD_DARK, stroke=INK, stroke_width=3)
    return svg


def shell():
    svg = piece()
    svg.path(f"M75 {BASE - 2} L36 96 Q44 62 75 58 Q106 62 114 96 Z", fill=PINK, **OUT)
    for x in (52, 63, 75, 87, 98):
        svg.path(f"M75 {BASE - 6} L{x} 64", fill="none", stroke=INK, stroke_width=3)
    return svg


def rocket():
    svg = piece()
    svg.path("M58 104 L40 126 L58 120 Z M92 104 L110 126 L92 120 Z", fill=CORAL, **OUT)
    svg.path("M60 122 Q56 60 75 20 Q94 60 90 122 Z", fill=WHITE, **OUT)
    svg.circle(75, 70, 11, fill=SKY, **OUT)
    svg.path("M64 122 L86 122 L80 134 L70 134 Z", fill=YELLOW, **OUT)
    return svg


def planet():
    svg = piece()
    svg.circle(75, 76, 34, fill=PURPLE, **OUT)
    svg.path("M60 62 Q66 56 74 58", fill="none", stroke=WHITE, stroke_width=5,
             stroke_linecap="round", opacity=0.6)
    svg.path("M28 88 Q20 100 50 98 Q90 94 118 74 Q140 58 118 58", fill="none", stroke=INK,
             stroke_width=11, stroke_linecap="round")
    svg.path("M28 88 Q20 100 50 98 Q90 94 118 74 Q140 58 118 58", fill="none", stroke=YELLOW,
             stroke_width=4, stroke_linecap="round")
    return svg


def moon():
    svg = piece()
    svg.path("M96 30 A44 44 0 1 0 110 106 A36 36 0 1 1 96 30 Z", fill=YELLOW, **OUT)
    svg.circle(62, 96, 5, fill=ORANGE)
    svg.circle(52, 68, 4, fill=ORANGE)
    return svg


def ufo():
    svg = piece()
    svg.path("M52 76 Q52 44 75 44 Q98 44 98 76 Z", fill=SKY_LIGHT, **OUT)
    svg.ellipse(75, 84, 52, 16, fill=GREY_LIGHT, **OUT)
    with svg.group(fill=YELLOW, stroke=INK, stroke_width=3):
        for x in (46, 75, 104):
            svg.circle(x, 86, 5)
    svg.path(f"M58 100 L46 {BASE - 4} L104 {BASE - 4} L92 100 Z", fill=YELLOW, opacity=0.35)
    return svg


def snowman():
    svg = piece()
    svg.circle(75, 108, 27, fill=SNOW, **OUT)
    svg.circle(75, 62, 20, fill=SNOW, **OUT)
    svg.path("M75 64 L94 68 L75 70 Z", fill=ORANGE, stroke=INK, stroke_width=3,
             stroke_linejoin="round")
    svg.circle(68, 56, 3, fill=INK)
    svg.circle(82, 56, 3, fill=INK)
    svg.rect(60, 28, 30, 20, 3, fill=INK)
    svg.rect(54, 44, 42, 6, 3, fill=INK)
    svg.path("M58 80 Q75 90 92 80", fill="none", stroke=CORAL, stroke_width=7,
             stroke_linecap="round")
    return svg


def present():
    svg = piece()
    svg.rect(38, 74, 74, BASE - 76, 6, fill=BLUE, **OUT)
    svg.rect(32, 62, 86, 16, 5, fill=BLUE, **OUT)
    svg.rect(69, 62, 12, BASE - 64, fill=YELLOW, **OUT)
    svg.path("M75 62 Q54 36 50 54 Q50 62 75 62 Q96 36 100 54 Q100 62 75 62 Z", fill=YELLOW,
             **OUT)
    return svg


def ball():
    svg = piece()
    svg.circle(75, 96, 38, fill=WHITE, **OUT)
    svg.path("M38 92 Q75 70 112 92", fill="none", stroke=CORAL, stroke_width=12)
    svg.path("M75 58 Q58 96 75 134", fill="none", stroke=BLUE, stroke_width=12)
    svg.circle(75, 96, 38, fill="none", **OUT)
    return svg


def kite():
    svg = piece()
    svg.path(f"M75 74 Q62 100 80 112 Q96 124 78 {BASE - 2}", fill="none", stroke=INK,
             stroke_width=3)
    for x, y in ((70, 98), (84, 118)):
        svg.path(f"M{x - 8} {y - 4} L{x} {y} L{x - 8} {y + 4} Z", fill=CORAL, stroke=INK,
                 stroke_width=2.5, stroke_linejoin="round")
    svg.path("M75 12 L106 42 L75 74 L44 42 Z", fill=GREEN, **OUT)
    svg.path("M75 12 L75 74 M44 42 L106 42", fill="none", stroke=INK, stroke_width=3)
    return svg


def heart_balloon():
    svg = piece()
    svg.path(f"M75 96 Q70 116 80 {BASE - 2}", fill="none", stroke=INK, stroke_width=3)
    svg.path(heart_d(75, 58, 38), fill=PINK, **OUT)
    return svg


SETS = {
    "Set01": {"Tulip": lambda: tulip(CORAL), "TulipPurple": lambda: tulip(PURPLE),
              "Sunflower": sunflower, "Bush": bush, "Mushroom": mushroom},
    "Set02": {"Pine": pine, "Tree": round_tree, "Stump": stump, "Rock": rock},
    "Set03": {"Barn": barn, "Haystack": haystack, "Fence": fence, "Well": well,
              "AppleTree": round_tree, "Bush": bush},
    "Set04": {"House": lambda: house(YELLOW, CORAL), "HouseBlue": lambda: house(SKY, ORANGE),
              "Tower": tower, "Lamp": lamp, "Tree": round_tree, "Bush": bush},
    "Set05": {"Lighthouse": lighthouse, "Sailboat": sailboat, "Palm": palm, "Shell": shell},
    "Set06": {"Rocket": rocket, "Planet": planet, "Moon": moon, "Ufo": ufo},
    "Set07": {"Snowman": snowman, "Present": present, "Ball": ball, "Kite": kite,
              "Balloon": heart_balloon},
}


def main():
    base = os.path.join(root(), "SceneW4", "Textures", "Coulisses")
    for set_name, pieces in SETS.items():
        folder = os.path.join(base, set_name)
        if os.path.isdir(folder):
            for f in os.listdir(folder):
                os.remove(os.path.join(folder, f))
        for name, draw in pieces.items():
            draw().save(os.path.join(folder, name + ".svg"), pivot=PIVOT)


if __name__ == "__main__":
    main()
