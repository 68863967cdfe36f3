"""Draws the menu scenes' pictures: the unit hats, the unit label plate, the World 4 background
of the tasks menu, the home button, and the main screen's world option, quit and language
buttons.

Hats are 240 x 240 at 100 px a unit, pivot at the middle of the brim, so a hat rocks on its
brim when its object is rotated. Every hat leaves the same plain place for the label plate,
centred LABEL_CENTRE (pixels from the top left), so one template fits every hat.
"""

import math
import os

from svgkit import (INK, INK_SOFT, WHITE, PAPER, PAPER_EDGE, SKY, SKY_DARK,
                    SKY_LIGHT, YELLOW, ORANGE, CORAL, PINK, GREEN, PURPLE, BLUE, GREY_LIGHT,
                    TINT_SHADE, EYE, Svg, num, root, star_points, polygon_d,
                    rounded_polygon_d)

MENU = os.path.join(root(), "SceneTasksMenu", "Textures")
HATS = os.path.join(MENU, "TasksSet", "Hats", "Primary")
MAIN = os.path.join(root(), "MainScreen", "Textures")

OUTLINE = 5
OUT = dict(stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round", stroke_linecap="round")
DETAIL = dict(stroke=INK, stroke_width=4, stroke_linejoin="round", stroke_linecap="round")

HAT = 240
BRIM_Y = 212  # the brim's lowest line
HAT_PIVOT = (0.5, (HAT - BRIM_Y) / HAT)
LABEL_CENTRE = (120, 150)
LABEL_R = 36

# A few darker shades of the palette's colours, for shading inside the hats and the table.
CORAL_DARK = "#e5523f"
PURPLE_DARK = "#7c5cc0"
YELLOW_DARK = "#f0a81c"
BLUE_DARK = "#3463c4"
GREEN_DARK = "#3fa34f"
ORANGE_DARK = "#e5822a"
TABLE = "#f6d9a8"
TABLE_DARK = "#e8c289"
TABLE_GRAIN = "#eccb94"
GRID_LINE = "#cfe3ef"


def _shadow(svg, w=150):
    svg.ellipse(120, BRIM_Y + 8, w / 2, 10, fill=INK, opacity=0.15)


def party_hat():
    svg = Svg(HAT, HAT)
    _shadow(svg, 130)
    cone = "M120 34 L186 204 Q120 222 54 204 Z"
    svg.path(cone, fill=CORAL, **OUT)
    # Stripes across the cone, kept above and below the label's place.
    svg.path("M100 86 L140 86 L146 102 L94 102 Z", fill=YELLOW)
    svg.path("M70 192 Q120 204 170 192 L176 206 Q120 220 64 206 Z", fill=YELLOW)
    svg.path("M120 34 L186 204 Q120 222 54 204 Z", fill="none", **OUT)
    for x, y, c in ((112, 66, WHITE), (128, 118, SKY_LIGHT), (84, 170, WHITE),
                    (158, 176, SKY_LIGHT)):
        svg.circle(x, y, 5, fill=c)
    # Pompom.
    for a in range(0, 360, 45):
        x = 120 + 13 * math.cos(math.radians(a))
        y = 28 + 13 * math.sin(math.radians(a))
        svg.circle(x, y, 9, fill=YELLOW, **DETAIL)
    svg.circle(120, 28, 12, fill=YELLOW)
    return svg


def wizard_hat():
    svg = Svg(HAT, HAT)
    _shadow(svg, 210)
    svg.ellipse(120, 200, 104, 18, fill=PURPLE_DARK, **OUT)
    svg.path("M62 196 Q80 120 104 70 Q124 36 170 28 Q146 50 150 82 Q160 140 178 196 "
             "Q120 214 62 196 Z", fill=PURPLE, **OUT)
    svg.path("M64 186 Q120 202 176 186 L180 198 Q120 216 60 198 Z", fill=YELLOW, **DETAIL)
    svg.path(polygon_d(star_points(124, 86, 14, 6)), fill=YELLOW, **DETAIL)
    svg.path(polygon_d(star_points(88, 176 - 48, 8, 3.5)), fill=YELLOW)
    svg.path(polygon_d(star_points(164, 118, 7, 3)), fill=YELLOW)
    svg.circle(170, 28, 7, fill=YELLOW, **DETAIL)
    return svg


def crown():
    svg = Svg(HAT, HAT)
    _shadow(svg, 170)
    body = [(40, 206), (34, 84), (78, 130), (120, 60), (162, 130), (206, 84), (200, 206)]
    svg.path(rounded_polygon_d(body, 8), fill=YELLOW, **OUT)
    svg.path("M42 190 L198 190 L200 206 L40 206 Z", fill=YELLOW_DARK, **DETAIL)
    for x, y in ((34, 84), (120, 60), (206, 84)):
        svg.circle(x, y - 6, 11, fill=CORAL, **DETAIL)
    for x, c in ((66, SKY), (174, GREEN)):
        svg.path(f"M{x} 138 L{x + 11} 152 L{x} 166 L{x - 11} 152 Z", fill=c, **DETAIL)
    svg.path("M58 112 L70 126", fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
             opacity=0.8)
    return svg


def cap():
    svg = Svg(HAT, HAT)
    _shadow(svg, 210)
    svg.path("M30 196 Q26 96 116 86 Q204 96 200 196 Q116 210 30 196 Z", fill=BLUE, **OUT)
    svg.path("M72 104 Q54 140 56 168", fill="none", stroke=SKY_LIGHT, stroke_width=6,
             stroke_linecap="round", opacity=0.7)
    svg.path("M116 88 Q138 130 140 170", fill="none", stroke=BLUE_DARK, stroke_width=4,
             stroke_linecap="round")
    svg.ellipse(116, 84, 14, 8, fill=CORAL, **DETAIL)
    # The visor, in front, reaching out to the right.
    svg.path("M112 194 Q170 176 232 188 Q236 206 214 212 Q160 218 112 210 Z", fill=BLUE_DARK,
             **OUT)
    return svg


def top_hat():
    svg = Svg(HAT, HAT)
    _shadow(svg, 200)
    svg.ellipse(120, 198, 100, 16, fill=INK_SOFT, **OUT)
    svg.path("M66 196 L72 48 Q120 36 168 48 L174 196 Q120 210 66 196 Z", fill=INK_SOFT, **OUT)
    svg.ellipse(120, 48, 48, 10, fill="#47527a", **DETAIL)
    svg.path("M69 112 Q120 124 171 112 L172 186 Q120 200 68 186 Z", fill=CORAL, **DETAIL)
    svg.path("M84 64 L82 100", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
             opacity=0.35)
    svg.path(polygon_d(star_points(168, 108, 14, 6)), fill=YELLOW, **DETAIL)
    return svg


def beanie():
    svg = Svg(HAT, HAT)
    _shadow(svg, 170)
    svg.path("M44 176 Q40 72 120 66 Q200 72 196 176 Z", fill=GREEN, **OUT)
    for x in (76, 98, 142, 164):
        svg.path(f"M{x} {84 if x in (98, 142) else 96} Q{x + (120 - x) * 0.1} 130 {x} 170",
                 fill="none", stroke=GREEN_DARK, stroke_width=5, stroke_linecap="round")
    svg.path("M120 70 L120 108", fill="none", stroke=GREEN_DARK, stroke_width=5,
             stroke_linecap="round")
    svg.rect(34, 116, 172, 94, 24, fill=YELLOW, **OUT)
    for x in range(56, 200, 24):
        if abs(x - 120) > LABEL_R + 8:
            svg.path(f"M{x} 126 L{x} 200", fill="none", stroke=YELLOW_DARK, stroke_width=5,
                     stroke_linecap="round")
    # Pompom.
    for a in range(0, 360, 40):
        x = 120 + 14 * math.cos(math.radians(a))
        y = 54 + 14 * math.sin(math.radians(a))
        svg.circle(x, y, 12, fill=CORAL, **DETAIL)
    svg.circle(120, 54, 16, fill=CORAL)
    return svg


def cowboy_hat():
    svg = Svg(HAT, HAT)
    _shadow(svg, 220)
    svg.path("M10 168 Q26 196 120 204 Q214 196 230 168 Q216 160 196 172 Q120 186 44 172 "
             "Q24 160 10 168 Z", fill=ORANGE_DARK, **OUT)
    svg.path("M52 176 Q48 100 70 82 Q94 68 120 88 Q146 68 170 82 Q192 100 188 176 "
             "Q120 196 52 176 Z", fill=ORANGE, **OUT)
    svg.path("M120 90 Q116 112 120 120", fill="none", **DETAIL)
    svg.path("M51 160 Q120 178 189 160 L188 176 Q120 196 52 176 Z", fill=CORAL_DARK, **DETAIL)
    svg.path("M20 178 Q120 212 220 178", fill="none", stroke=YELLOW, stroke_width=4,
             stroke_linecap="round", opacity=0.6)
    return svg


def chef_hat():
    svg = Svg(HAT, HAT)
    _shadow(svg, 150)
    puffs = [(74, 96, 40), (120, 70, 46), (166, 96, 40), (96, 80, 34), (146, 80, 34)]
    for x, y, r in puffs:
        svg.circle(x, y, r, fill=WHITE, **OUT)
    for x, y, r in puffs:
        svg.circle(x, y, r - OUTLINE / 2, fill=WHITE)
    svg.path("M62 110 L68 206 Q120 216 172 206 L178 110 Z", fill=WHITE, **OUT)
    svg.path("M64 112 Q120 130 176 112 L178 110 L62 110 Z", fill=WHITE)
    svg.path("M92 104 Q98 118 92 128 M148 104 Q142 118 148 128", fill="none",
             stroke=TINT_SHADE, stroke_width=5, stroke_linecap="round")
    svg.path("M66 186 Q120 198 174 186", fill="none", stroke=TINT_SHADE, stroke_width=5,
             stroke_linecap="round")
    return svg


# Hat index: the idle animations go with the hats by index (0 and 6, 1 to 3, 4 and 5).
HAT_DRAWINGS = [party_hat, wizard_hat, crown, cap, top_hat, beanie, cowboy_hat, chef_hat]


def label_plate():
    """The unit label's plate: a round white badge the label letter sits on."""
    size = 2 * LABEL_R + 12
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 2, LABEL_R, fill=INK, opacity=0.2)
    svg.circle(c, c, LABEL_R, fill=WHITE, **OUT)
    svg.path(f"M{num(c - 22)} {num(c + 18)} Q{num(c)} {num(c + 30)} {num(c + 22)} {num(c + 18)}",
             fill="none", stroke=TINT_SHADE, stroke_width=4, stroke_linecap="round")
    return svg


# The tasks menu background: a table seen from above with a grid sheet, crayons and a ruler.
BG_W, BG_H = 1920, 1080


def crayon(svg, x, y, angle, colour, length=150):
    with svg.group(transform=f"translate({num(x)} {num(y)}) rotate({num(angle)})"):
        svg.rect(-length / 2 + 4, -11 + 6, length, 22, 8, fill=INK, opacity=0.12)
        svg.path(f"M{num(length / 2)} -11 L{num(length / 2 + 30)} -2 Q{num(length / 2 + 34)} 0 "
                 f"{num(length / 2 + 30)} 2 L{num(length / 2)} 11 Z", fill=colour, **DETAIL)
        svg.rect(-length / 2, -11, length, 22, 8, fill=colour, **DETAIL)
        svg.rect(-length / 2 + 24, -11, 30, 22, 0, fill=WHITE, opacity=0.55)
        svg.rect(-length / 2, -11, length, 22, 8, fill="none", **DETAIL)


def background_w4():
    svg = Svg(BG_W, BG_H)
    svg.rect(0, 0, BG_W, BG_H, fill=TABLE)
    for i, y in enumerate(range(60, BG_H, 130)):
        wob = 18 if i % 2 else -14
        svg.path(f"M0 {y} Q{BG_W / 4} {y + wob} {BG_W / 2} {y} T{BG_W} {y}", fill="none",
                 stroke=TABLE_GRAIN, stroke_width=6, stroke_linecap="round")
    # The grid sheet, tilted a little.
    with svg.group(transform="rotate(-2 960 560)"):
        x0, y0, w, h = 250, 150, 1420, 820
        svg.rect(x0 + 14, y0 + 18, w, h, 16, fill=INK, opacity=0.12)
        svg.rect(x0, y0, w, h, 16, fill=PAPER, stroke=PAPER_EDGE, stroke_width=6)
        step = 80
        for gx in range(x0 + 70, x0 + w - 40, step):
            svg.path(f"M{gx} {y0 + 30} L{gx} {y0 + h - 30}", fill="none", stroke=GRID_LINE,
                     stroke_width=3)
        for gy in range(y0 + 50, y0 + h - 30, step):
            svg.path(f"M{x0 + 30} {gy} L{x0 + w - 30} {gy}", fill="none", stroke=GRID_LINE,
                     stroke_width=3)
        # A few little drawings in the corners, faint so the hats stay in front.
        def gp(c, r):
            return x0 + 70 + c * step, y0 + 50 + r * step
        # Kept to the corners and the top middle, where no unit stands.
        house = [gp(0, 9), gp(0, 8), gp(1, 7), gp(2, 8), gp(2, 9)]
        svg.path(polygon_d(house), fill="#ffe9a8", stroke=BLUE, stroke_width=10,
                 stroke_linejoin="round", opacity=0.55)
        for c, r in ((0, 9), (0, 8), (1, 7), (2, 8), (2, 9)):
            svg.circle(*gp(c, r), 7, fill=INK_SOFT, opacity=0.5)
        zig = [gp(14, 9), gp(15, 8), gp(16, 9)]
        svg.path("M" + " L".join(f"{a} {b}" for a, b in zig), fill="none", stroke=CORAL,
                 stroke_width=10, stroke_linejoin="round", stroke_linecap="round", opacity=0.55)
        svg.path(polygon_d(star_points(*gp(8, 0.6), 40, 18)), fill=GREEN, opacity=0.45)
        # Pins at the top corners.
        for px in (x0 + 40, x0 + w - 40):
            svg.circle(px, y0 + 36, 16, fill=CORAL, **DETAIL)
            svg.circle(px - 5, y0 + 31, 5, fill=WHITE, opacity=0.7)
    # Crayons and a ruler on the table, at the edges.
    crayon(svg, 150, 930, -62, CORAL)
    crayon(svg, 210, 1010, -20, YELLOW)
    crayon(svg, 1840, 360, 104, GREEN)
    crayon(svg, 1540, 70, 170, BLUE)
    crayon(svg, 100, 560, 84, PURPLE, 130)
    with svg.group(transform="translate(1060 1014) rotate(-3)"):
        svg.rect(4, 8, 420, 58, 10, fill=INK, opacity=0.12)
        svg.rect(0, 0, 420, 58, 10, fill=YELLOW, **DETAIL)
        for i in range(1, 14):
            h = 22 if i % 2 else 14
            svg.path(f"M{i * 30} 0 L{i * 30} {h}", fill="none", stroke=INK, stroke_width=3,
                     stroke_linecap="round")
    return svg


# Round buttons of the menus, 140 x 140.
BTN = 140


def _round_face(svg, face, lip):
    svg.circle(70, 76, 60, fill=lip, **OUT)
    svg.circle(70, 68, 60, fill=face, **OUT)


def home_button():
    """White and light grey only: the world colour tints it."""
    svg = Svg(BTN, BTN)
    _round_face(svg, WHITE, TINT_SHADE)
    svg.path("M70 30 L110 66 L98 66 L98 102 L42 102 L42 66 L30 66 Z", fill=WHITE, **OUT)
    svg.rect(60, 76, 20, 26, 4, fill=TINT_SHADE, **DETAIL)
    svg.rect(84, 34, 12, 20, 2, fill=TINT_SHADE, **DETAIL)
    return svg


def quit_button():
    svg = Svg(BTN, BTN)
    _round_face(svg, CORAL, CORAL_DARK)
    svg.rect(40, 36, 46, 66, 6, fill=WHITE, **OUT)
    svg.rect(48, 44, 30, 58, 4, fill=PAPER_EDGE, **DETAIL)
    svg.circle(72, 74, 4, fill=INK)
    svg.path("M82 69 L112 69 M100 56 L113 69 L100 82", fill="none", stroke=INK, stroke_width=13,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path("M82 69 L112 69 M100 56 L113 69 L100 82", fill="none", stroke=YELLOW,
             stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    return svg


def language_button():
    """A globe with speech marks, no flags."""
    svg = Svg(BTN, BTN)
    _round_face(svg, WHITE, GREY_LIGHT)
    svg.circle(64, 68, 40, fill=SKY, **OUT)
    svg.path("M40 48 Q52 40 62 50 Q58 62 46 62 Q38 58 40 48 Z", fill=GREEN, **DETAIL)
    svg.path("M70 70 Q86 64 92 78 Q86 98 72 96 Q66 84 70 70 Z", fill=GREEN, **DETAIL)
    svg.path("M64 28 Q44 68 64 108 M64 28 Q84 68 64 108 M26 68 L102 68", fill="none",
             stroke=WHITE, stroke_width=3, opacity=0.7)
    svg.circle(64, 68, 40, fill="none", **OUT)
    svg.path("M90 26 Q90 14 104 14 L118 14 Q130 14 130 26 Q130 38 118 38 L110 38 L102 46 "
             "L102 38 Q90 38 90 26 Z", fill=YELLOW, **DETAIL)
    for x in (101, 110, 119):
        svg.circle(x, 26, 3, fill=INK)
    return svg


def world4_option():
    """The main screen's World 4 card: Zefo drawing on a grid sheet."""
    w, h = 420, 300
    svg = Svg(w, h)
    svg.rect(10, 18, w - 20, h - 26, 30, fill=CORAL_DARK, **OUT)
    svg.rect(10, 8, w - 20, h - 26, 30, fill=CORAL, **OUT)
    svg.rect(30, 26, w - 60, h - 62, 18, fill=PAPER, stroke=INK, stroke_width=4)
    for gx in range(70, w - 40, 50):
        svg.path(f"M{gx} 36 L{gx} {h - 46}", fill="none", stroke=GRID_LINE, stroke_width=3)
    for gy in range(56, h - 40, 50):
        svg.path(f"M40 {gy} L{w - 40} {gy}", fill="none", stroke=GRID_LINE, stroke_width=3)
    # A drawing in progress: a star made of lines, reaching the robot's crayon.
    line = [(70, 206), (120, 106), (170, 206), (220, 156), (270, 156)]
    svg.path("M" + " L".join(f"{a} {b}" for a, b in line), fill="none", stroke=BLUE,
             stroke_width=12, stroke_linejoin="round", stroke_linecap="round")
    for a, b in line:
        svg.circle(a, b, 6, fill=INK)
    svg.path(polygon_d(star_points(120, 190, 22, 10)), fill=YELLOW, **DETAIL)
    # Zefo, a small version: body, visor with eyes, ears, antenna with a light, crayon.
    zx, zy = 312, 158
    svg.path(f"M{zx - 26} {zy - 4} L{zx - 8} {zy + 2}", fill="none", stroke=INK, stroke_width=6,
             stroke_linecap="round")
    svg.path(f"M{zx - 34} {zy - 14} L{zx - 10} {zy - 2} L{zx - 20} {zy + 14} L{zx - 44} {zy + 2} Z",
             fill=BLUE, **DETAIL)
    svg.ellipse(zx + 6, zy + 58, 36, 12, fill=INK, opacity=0.15)
    svg.rect(zx - 22, zy - 6, 56, 62, 18, fill=SKY, **DETAIL)
    svg.circle(zx - 26, zy - 32, 10, fill=YELLOW, **DETAIL)
    svg.circle(zx + 38, zy - 32, 10, fill=YELLOW, **DETAIL)
    svg.path(f"M{zx + 6} {zy - 66} L{zx + 6} {zy - 84}", fill="none", stroke=INK, stroke_width=4)
    svg.circle(zx + 6, zy - 88, 8, fill=BLUE, **DETAIL)
    svg.rect(zx - 26, zy - 66, 64, 60, 22, fill=SKY, **DETAIL)
    svg.rect(zx - 16, zy - 52, 44, 28, 12, fill=INK)
    svg.ellipse(zx - 4, zy - 39, 5, 7, fill=EYE)
    svg.ellipse(zx + 16, zy - 39, 5, 7, fill=EYE)
    svg.circle(zx - 18, zy - 16, 5, fill=PINK)
    svg.circle(zx + 30, zy - 16, 5, fill=PINK)
    svg.rect(zx - 20, zy - 62, 16, 8, 4, fill=SKY_LIGHT)
    svg.path(f"M{zx + 36} {zy + 30} L{zx + 50} {zy + 20}", fill="none", stroke=SKY_DARK,
             stroke_width=8, stroke_linecap="round")
    # The number of the world as pips, read without letters: four dots.
    for i in range(4):
        svg.circle(w / 2 - 45 + i * 30, h - 30, 9, fill=YELLOW, **DETAIL)
    return svg


def _clear(folder):
    if os.path.isdir(folder):
        for f in os.listdir(folder):
            path = os.path.join(folder, f)
            if os.path.isfile(path):
                os.remove(path)


def main():
    _clear(HATS)
    for i, draw in enumerate(HAT_DRAWINGS):
        draw().save(os.path.join(HATS, f"Hat_{i}.svg"), pivot=HAT_PIVOT)
    label_plate().save(os.path.join(MENU, "TasksSet", "UnitLabel.svg"))
    background_w4().save(os.path.join(MENU, "Backgrounds", "BackgroundW4.svg"))
    home_button().save(os.path.join(MENU, "Buttons", "Home.svg"))
    quit_button().save(os.path.join(MAIN, "Buttons", "Quit.svg"))
    language_button().save(os.path.join(MAIN, "Buttons", "Language.svg"))
    world4_option().save(os.path.join(MAIN, "Buttons", "WorldOption_World4.svg"))


if __name__ == "__main__":
    main()
