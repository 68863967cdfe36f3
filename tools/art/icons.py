"""Draws the action icons, the rotate icons, the robot-drag icon and the scene button icons.

All icons are 100 x 100 pictograms on a transparent ground; the buttons they sit on are
separate pictures (Controls/Buttons). Pictures that the game tints (colour swatches, stamp
shapes, the speed icon) are white with an ink outline, so the tint shows as their colour.
The index of every ActionIcons picture is listed in tools/art/ICONS.md.
"""

import math
import os
import shutil

import stamps
from svgkit import (INK, WHITE, SKY, SKY_DARK, SKY_LIGHT, YELLOW, ORANGE, CORAL, PINK, GREEN,
                    PURPLE, BLUE, GREY_LIGHT, GREY, TINT_SHADE, EYE, ICON_OUTLINE, ICON_DETAIL,
                    Svg, arc_d, num, polygon_d, rounded_polygon_d, star_points, root)

CONTROLS = os.path.join(root(), "SceneW4", "Textures", "Controls")
LANGUAGES = ("sk-sk", "cs-cz", "en-gb", "fr-ch", "ru-ru", "pl-pl", "hu-sk", "de-de", "nn-no")

OUT = dict(stroke=INK, stroke_width=ICON_OUTLINE, stroke_linejoin="round", stroke_linecap="round")
LINE = dict(fill="none", stroke=INK, stroke_width=ICON_OUTLINE, stroke_linejoin="round",
            stroke_linecap="round")


def icon():
    return Svg(100, 100)


# Numerals for the procedure icons, as strokes in a 20 x 30 box (lettering must be paths).
DIGITS = {
    1: "M5 8 L11 3 L11 27",
    2: "M3 9 C3 1 17 1 17 9 C17 15 9 19 3 27 L17 27",
    3: "M3 5 C6 1 17 1 17 8 C17 13 12 14 8 14 C12 14 18 15 18 21 C18 29 6 30 3 25",
}


def digit(svg, n, x, y, scale, color=INK, width=4.5):
    with svg.group(transform=f"translate({num(x)} {num(y)}) scale({num(scale)})"):
        svg.path(DIGITS[n], fill="none", stroke=color, stroke_width=width / scale,
                 stroke_linecap="round", stroke_linejoin="round")


def arrow_head(svg, tip, direction, size, fill):
    """A rounded triangle pointing along `direction` (degrees, 0 = right, 90 = down)."""
    a = math.radians(direction)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tx, ty = tip
    base = (tx - ux * size, ty - uy * size)
    points = [(tx, ty), (base[0] + px * size * 0.72, base[1] + py * size * 0.72),
              (base[0] - px * size * 0.72, base[1] - py * size * 0.72)]
    svg.path(rounded_polygon_d(points, 4), fill=fill, **OUT)


def arc_arrow(svg, cx, cy, r, a0, a1, colour, width=6, head=26):
    """A thick arc from angle a0 to a1 (degrees, screen: 90 = down) ending in an arrow head."""
    sign = 1 if a1 > a0 else -1
    # Stop the arc short of the end so the head sits on it.
    back = math.degrees(head * 0.55 / r)
    a_end = a1 - sign * back
    d = arc_d(cx, cy, r, a0, a_end)
    svg.path(d, fill="none", stroke=INK, stroke_width=width + ICON_OUTLINE * 2,
             stroke_linecap="round")
    svg.path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")
    e = math.radians(a_end)
    end = (cx + r * math.cos(e), cy + r * math.sin(e))
    tx, ty = -math.sin(e) * sign, math.cos(e) * sign
    direction = math.degrees(math.atan2(ty, tx))
    arrow_head(svg, (end[0] + tx * head * 0.75, end[1] + ty * head * 0.75), direction, head, colour)


def bent_arrow(svg, right, colour):
    """An arrow that goes up and turns left or right, as a road sign does."""
    k = 1 if right else -1
    x0 = 50 - k * 12
    d = (f"M{num(x0)} 88 L{num(x0)} 56 Q{num(x0)} 38 {num(x0 + k * 18)} 38 "
         f"L{num(50 + k * 16)} 38")
    svg.path(d, fill="none", stroke=INK, stroke_width=10 + ICON_OUTLINE * 2,
             stroke_linecap="round", stroke_linejoin="round")
    svg.path(d, fill="none", stroke=colour, stroke_width=10, stroke_linecap="round",
             stroke_linejoin="round")
    arrow_head(svg, (50 + k * 40, 38), 0 if right else 180, 30, colour)


# Parameter pictures.
def width_icon(step):
    # Real widths 0.2, 0.5, 0.9, 1.4, 2.0: the strokes keep their proportions.
    widths = {1: 5, 2: 10, 3: 16, 4: 23, 5: 31}
    svg = icon()
    w = widths[step]
    svg.path(f"M{num(18 + w / 2)} 50 L{num(82 - w / 2)} 50", fill="none", stroke=INK,
             stroke_width=w, stroke_linecap="round")
    return svg


def colour_swatch():
    svg = icon()
    svg.circle(50, 50, 33, fill=WHITE, **OUT)
    svg.path(arc_d(50, 50, 25, 30, 130), fill="none", stroke=TINT_SHADE, stroke_width=6,
             stroke_linecap="round")
    return svg


def random_colour_swatch():
    svg = icon()
    colours = (CORAL, YELLOW, GREEN, BLUE)
    for i, c in enumerate(colours):
        a0 = math.radians(-90 + i * 90)
        a1 = math.radians(-90 + (i + 1) * 90)
        svg.path(f"M50 50 L{num(50 + 33 * math.cos(a0))} {num(50 + 33 * math.sin(a0))} "
                 f"A33 33 0 0 1 {num(50 + 33 * math.cos(a1))} {num(50 + 33 * math.sin(a1))} Z",
                 fill=c)
    svg.circle(50, 50, 33, fill="none", **OUT)
    svg.path(polygon_d(star_points(50, 50, 14, 6, 4, -90)), fill=WHITE, **OUT)
    return svg


def fill_swatch():
    svg = icon()
    svg.rect(19, 19, 62, 62, 14, fill=WHITE, **OUT)
    svg.path("M29 70 L70 70", fill="none", stroke=TINT_SHADE, stroke_width=6,
             stroke_linecap="round")
    return svg


def random_fill_swatch():
    svg = icon()
    r = 14
    quads = [
        (CORAL, f"M50 50 L19 50 L19 {19 + r} Q19 19 {19 + r} 19 L50 19 Z"),
        (YELLOW, f"M50 50 L50 19 L{81 - r} 19 Q81 19 81 {19 + r} L81 50 Z"),
        (GREEN, f"M50 50 L81 50 L81 {81 - r} Q81 81 {81 - r} 81 L50 81 Z"),
        (BLUE, f"M50 50 L50 81 L{19 + r} 81 Q19 81 19 {81 - r} L19 50 Z"),
    ]
    for c, d in quads:
        svg.path(d, fill=c)
    svg.rect(19, 19, 62, 62, r, fill="none", **OUT)
    svg.path(polygon_d(star_points(50, 50, 14, 6, 4, -90)), fill=WHITE, **OUT)
    return svg


# Action pictures.
def forward_icon():
    svg = icon()
    svg.path("M50 88 L50 40", fill="none", stroke=INK, stroke_width=9, stroke_linecap="round")
    svg.circle(50, 88, 5, fill=INK)
    arrow_head(svg, (50, 10), -90, 32, GREEN)
    return svg


def jump_icon():
    svg = icon()
    # A hop over the paper: the path leaves no line behind.
    svg.path("M26 86 Q26 44 50 44 Q74 44 74 30", fill="none", stroke=INK, stroke_width=7,
             stroke_linecap="round", stroke_dasharray="1 12")
    svg.ellipse(26, 88, 10, 4, fill=GREY_LIGHT)
    arrow_head(svg, (74, 8), -90, 28, ORANGE)
    return svg


def rotate_icon(right):
    svg = icon()
    bent_arrow(svg, right, PURPLE)
    return svg


def pin(svg, x, y, scale=1.0, fill=CORAL):
    """A push pin standing on the paper, its point at (x, y)."""
    s = scale
    svg.path(f"M{num(x)} {num(y)} L{num(x + 9 * s)} {num(y - 16 * s)}", fill="none", stroke=INK,
             stroke_width=4 * s, stroke_linecap="round")
    with svg.group(transform=f"rotate(30 {num(x + 12 * s)} {num(y - 24 * s)})"):
        svg.rect(x + 12 * s - 11 * s, y - 24 * s - 4 * s, 22 * s, 8 * s, 4 * s, fill=fill, **OUT)
        svg.rect(x + 12 * s - 6 * s, y - 24 * s - 16 * s, 12 * s, 13 * s, 3 * s, fill=fill, **OUT)
        svg.rect(x + 12 * s - 10 * s, y - 24 * s - 21 * s, 20 * s, 7 * s, 3.5 * s, fill=fill, **OUT)


def sticker_icon(second):
    svg = icon()
    if not second:
        # First pin: an oblique line will start here.
        svg.path("M30 80 L80 24", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round",
                 stroke_dasharray="3 10")
        svg.circle(80, 24, 6, fill=WHITE, stroke=INK, stroke_width=4)
        pin(svg, 30, 80, 1.25)
    else:
        # Second pin: the oblique line is closed between the two pins.
        svg.path("M20 86 L60 56", fill="none", stroke=INK, stroke_width=7, stroke_linecap="round")
        pin(svg, 20, 86, 0.8, GREY)
        pin(svg, 60, 56, 1.05)
    return svg


def crayon(svg, x, y, angle, length=66, w=11, colour=YELLOW):
    """A crayon whose point is at (x, y), lying along `angle` (degrees, 0 = point down)."""
    cone = 16
    top = y - length
    body = (f"M{num(x)} {num(y)} L{num(x - w)} {num(y - cone)} L{num(x - w)} {num(top + 5)} "
            f"Q{num(x - w)} {num(top)} {num(x - w + 5)} {num(top)} L{num(x + w - 5)} {num(top)} "
            f"Q{num(x + w)} {num(top)} {num(x + w)} {num(top + 5)} L{num(x + w)} {num(y - cone)} Z")
    with svg.group(transform=f"rotate({num(angle)} {num(x)} {num(y)})"):
        svg.path(body, fill=colour, **OUT)
        svg.rect(x - w + 2.5, top + 10, (w - 2.5) * 2, 8, fill=WHITE, opacity=0.55)
        svg.path(f"M{num(x - w + 2)} {num(y - cone + 1)} L{num(x + w - 2)} {num(y - cone + 1)}",
                 fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
        svg.path(f"M{num(x)} {num(y)} L{num(x - 4.5)} {num(y - 6.5)} L{num(x + 4.5)} {num(y - 6.5)} Z",
                 fill=INK)


def pen_colour_icon():
    svg = icon()
    svg.path("M12 84 Q22 70 32 80 T52 80", fill="none", stroke=CORAL, stroke_width=7,
             stroke_linecap="round")
    crayon(svg, 50, 78, 40, 64, 11, CORAL)
    for x, y, c in ((18, 22, YELLOW), (18, 46, GREEN), (38, 30, BLUE)):
        svg.circle(x, y, 8, fill=c, **OUT)
    return svg


def pen_width_icon():
    svg = icon()
    for y, w in ((58, 4), (72, 8), (88, 12)):
        svg.path(f"M{num(14 + w / 2)} {num(y)} L{num(86 - w / 2)} {num(y)}", fill="none",
                 stroke=INK, stroke_width=w, stroke_linecap="round")
    crayon(svg, 56, 46, 45, 46, 9, YELLOW)
    return svg


def fill_icon():
    svg = icon()
    # A tipped paint bucket pouring onto a shape.
    svg.path("M50 70 Q48 86 60 88 Q74 90 82 80 Q88 70 76 66 Z", fill=BLUE, **OUT)
    with svg.group(transform="rotate(-35 40 44)"):
        svg.path("M20 30 L60 30 L55 70 Q40 76 25 70 Z", fill=GREY_LIGHT, **OUT)
        svg.ellipse(40, 30, 20, 7, fill=BLUE, **OUT)
        svg.path("M22 32 Q40 6 58 32", fill="none", stroke=INK, stroke_width=4,
                 stroke_linecap="round")
    return svg


def stamp_icon():
    svg = icon()
    # A rubber stamp and its print.
    svg.path(polygon_d(star_points(50, 80, 15, 6.5)), fill=CORAL, stroke=CORAL, stroke_width=2,
             stroke_linejoin="round")
    svg.rect(22, 48, 56, 14, 5, fill=GREY, **OUT)
    svg.rect(28, 38, 44, 12, 4, fill=ORANGE, **OUT)
    svg.path("M44 38 L44 26 L56 26 L56 38", fill=ORANGE, **OUT)
    svg.circle(50, 18, 11, fill=ORANGE, **OUT)
    return svg


PROCEDURE_COLOURS = {1: ORANGE, 2: GREEN, 3: PURPLE}


def procedure_icon(n):
    svg = icon()
    c = PROCEDURE_COLOURS[n]
    # A little program card with a big number.
    svg.rect(12, 12, 66, 76, 14, fill=c, **OUT)
    for y, w in ((30, 30), (46, 22), (62, 30)):
        svg.path(f"M25 {y} h{w}", fill="none", stroke=WHITE, stroke_width=8,
                 stroke_linecap="round")
    svg.circle(70, 70, 21, fill=WHITE, **OUT)
    digit(svg, n, 60.5, 57, 0.9, INK, 5.5)
    return svg


def robot_drag_icon():
    svg = icon()
    # A dashed path from where the robot was to where it is dropped.
    svg.path("M30 80 Q58 82 74 34", fill="none", stroke=INK, stroke_width=5,
             stroke_linecap="round", stroke_dasharray="2 10")
    svg.ellipse(30, 84, 12, 5, fill=GREY_LIGHT)
    arrow_head(svg, (78, 22), -70, 18, ORANGE)
    # Zefo's head, small.
    svg.path("M36 20 L36 12", fill="none", stroke=INK, stroke_width=4, stroke_linecap="round")
    svg.circle(36, 11, 5, fill=YELLOW, stroke=INK, stroke_width=3.5)
    svg.rect(12, 20, 48, 38, 15, fill=SKY, **OUT)
    svg.rect(18, 28, 36, 22, 9, fill=INK)
    svg.ellipse(29, 38, 3.5, 5, fill=EYE)
    svg.ellipse(43, 38, 3.5, 5, fill=EYE)
    return svg


def stamp_swatch(number):
    svg = icon()
    stamps.draw(svg, number, 50, 50, 0.4, outline=True)
    return svg


# Scene buttons.
def speed_icon():
    svg = icon()
    # White, as the speed button tints it grey or red.
    for x in (16, 46):
        svg.path(rounded_polygon_d([(x, 22), (x + 36, 50), (x, 78)], 6), fill=WHITE, **OUT)
    return svg


def clean_icon():
    svg = icon()
    with svg.group(transform="rotate(-35 50 52)"):
        svg.rect(18, 36, 64, 32, 9, fill=PINK, **OUT)
        svg.path("M46 36 L46 68", fill="none", stroke=INK, stroke_width=4)
        svg.rect(46, 36, 36, 32, 9, fill=SKY_LIGHT, stroke="none")
        svg.rect(18, 36, 64, 32, 9, fill="none", **OUT)
        svg.path("M46 38 L46 66", fill="none", stroke=INK, stroke_width=4)
    for x, y, r in ((22, 86, 5), (40, 90, 3.5), (78, 84, 4)):
        svg.path(polygon_d(star_points(x, y, r * 2, r * 0.8, 4)), fill=YELLOW, stroke=INK,
                 stroke_width=2.5, stroke_linejoin="round")
    return svg


def mail_icon():
    svg = icon()
    svg.rect(12, 24, 76, 54, 9, fill=WHITE, **OUT)
    svg.path("M16 30 L50 56 L84 30", fill="none", **{k: v for k, v in LINE.items() if k != "fill"})
    svg.path("M16 72 L40 50 M84 72 L60 50", fill="none", stroke=INK, stroke_width=4,
             stroke_linecap="round")
    svg.circle(80, 26, 11, fill=CORAL, **OUT)
    return svg


def next_icon(right=True):
    svg = icon()
    shape = [(14, 38), (50, 38), (50, 16), (86, 50), (50, 84), (50, 62), (14, 62)]
    if not right:
        shape = [(100 - x, y) for x, y in shape]
    svg.path(rounded_polygon_d(shape, 6), fill=GREEN, **OUT)
    return svg


def reload_icon():
    svg = icon()
    arc_arrow(svg, 50, 52, 30, 150, 420, SKY, 7, 28)
    return svg


def menu_icon():
    svg = icon()
    for x, y, c in ((16, 16, CORAL), (54, 16, YELLOW), (16, 54, GREEN), (54, 54, BLUE)):
        svg.rect(x, y, 30, 30, 8, fill=c, **OUT)
    return svg


def pause_icon():
    svg = icon()
    for x in (24, 58):
        svg.rect(x, 18, 18, 64, 7, fill=SKY, **OUT)
    return svg


def play_icon():
    svg = icon()
    svg.path(rounded_polygon_d([(28, 16), (82, 50), (28, 84)], 9), fill=GREEN, **OUT)
    return svg


def sound_icon(on=True):
    svg = icon()
    # A speaker: the box and its cone.
    svg.path(rounded_polygon_d([(14, 38), (32, 38), (54, 18), (54, 82), (32, 62), (14, 62)], 5),
             fill=YELLOW, **OUT)
    if on:
        svg.path("M64 38 Q72 50 64 62 M72 28 Q86 50 72 72", fill="none", stroke=SKY,
                 stroke_width=7, stroke_linecap="round")
    else:
        svg.path("M66 36 L86 64 M86 36 L66 64", fill="none", stroke=CORAL, stroke_width=8,
                 stroke_linecap="round")
    return svg


def close_icon():
    svg = icon()
    svg.circle(50, 50, 36, fill=CORAL, **OUT)
    svg.path("M36 36 L64 64 M64 36 L36 64", fill="none", stroke=WHITE, stroke_width=9,
             stroke_linecap="round")
    return svg


def star_icon():
    svg = icon()
    svg.path(rounded_polygon_d(star_points(50, 53, 40, 18), 4), fill=YELLOW, **OUT)
    return svg


def workbook_icon():
    svg = icon()
    svg.path("M50 28 Q32 16 12 22 L12 80 Q32 74 50 86 Z", fill=WHITE, **OUT)
    svg.path("M50 28 Q68 16 88 22 L88 80 Q68 74 50 86 Z", fill=SKY_LIGHT, **OUT)
    for y in (38, 50, 62):
        svg.path(f"M20 {y} Q32 {y - 4} 42 {y + 2}", fill="none", stroke=GREY, stroke_width=3.5,
                 stroke_linecap="round")
    svg.circle(70, 52, 9, fill=CORAL, stroke=INK, stroke_width=3.5)
    return svg


def edit_icon():
    svg = icon()
    crayon(svg, 22, 80, 45, 72, 12, YELLOW)
    svg.path("M20 88 L56 88", fill="none", stroke=INK, stroke_width=5, stroke_linecap="round")
    return svg


def refresh_procedure_icon():
    """The clean button of a procedure panel: empties the procedure."""
    svg = icon()
    svg.path("M26 32 L30 84 Q50 90 70 84 L74 32", fill=WHITE, **OUT)
    svg.path("M18 30 L82 30", fill="none", stroke=INK, stroke_width=7, stroke_linecap="round")
    svg.path("M40 20 L60 20", fill="none", stroke=INK, stroke_width=7, stroke_linecap="round")
    for x in (40, 50, 60):
        svg.path(f"M{x} 42 L{x} 74", fill="none", stroke=GREY, stroke_width=4.5,
                 stroke_linecap="round")
    return svg


def undo_icon():
    """The console's mark that a tap on the program takes the last command back: a round badge
    in the middle of a wider touch area (the canvas), with an arrow turning back."""
    svg = icon()
    svg.circle(51, 52, 31, fill=INK, opacity=0.1)
    svg.circle(50, 50, 31, fill=WHITE, stroke=SKY, stroke_width=5)
    arc_arrow(svg, 52, 52, 13, 80, -190, YELLOW, 5, 13)
    return svg


ACTION_ICONS = {
    0: ("pen width 1", lambda: width_icon(1)),
    1: ("pen width 2", lambda: width_icon(2)),
    2: ("pen width 3", lambda: width_icon(3)),
    3: ("pen width 4", lambda: width_icon(4)),
    4: ("pen width 5", lambda: width_icon(5)),
    5: ("forward", forward_icon),
    6: ("jump", jump_icon),
    7: ("turn left", lambda: rotate_icon(False)),
    8: ("turn right", lambda: rotate_icon(True)),
    9: ("sticker, first pin", lambda: sticker_icon(False)),
    10: ("sticker, second pin", lambda: sticker_icon(True)),
    11: ("pen colour", pen_colour_icon),
    12: ("colour swatch (tinted)", colour_swatch),
    13: ("random colour swatch", random_colour_swatch),
    14: ("fill", fill_icon),
    15: ("fill swatch (tinted)", fill_swatch),
    16: ("random fill swatch", random_fill_swatch),
    17: ("stamp", stamp_icon),
    18: ("pen width", pen_width_icon),
    19: ("procedure 1", lambda: procedure_icon(1)),
    20: ("procedure 2", lambda: procedure_icon(2)),
    21: ("procedure 3", lambda: procedure_icon(3)),
    22: ("stamp shape 3", lambda: stamp_swatch(3)),
    23: ("stamp shape 2", lambda: stamp_swatch(2)),
    24: ("stamp shape 6", lambda: stamp_swatch(6)),
    25: ("stamp shape 4", lambda: stamp_swatch(4)),
    26: ("stamp shape 1", lambda: stamp_swatch(1)),
    27: ("stamp shape 5", lambda: stamp_swatch(5)),
    28: ("stamp shape 7", lambda: stamp_swatch(7)),
    29: ("robot drag", robot_drag_icon),
}

SCENE_ICONS = {
    "Speed": speed_icon,
    "Clean": clean_icon,
    "Mail": mail_icon,
    "Next": lambda: next_icon(True),
    "Previous": lambda: next_icon(False),
    "Reload": reload_icon,
    "Menu": menu_icon,
    "Pause": pause_icon,
    "Play": play_icon,
    "SoundOn": lambda: sound_icon(True),
    "SoundOff": lambda: sound_icon(False),
    "Close": close_icon,
    "Star": star_icon,
    "Workbook": workbook_icon,
    "Edit": edit_icon,
    "ProcedureClean": refresh_procedure_icon,
    "Undo": undo_icon,
}


def clear(folder):
    if os.path.isdir(folder):
        for f in os.listdir(folder):
            path = os.path.join(folder, f)
            if os.path.isfile(path):
                os.remove(path)


def main():
    action = os.path.join(CONTROLS, "ActionIcons")
    clear(action)
    for index, (_, draw) in ACTION_ICONS.items():
        draw().save(os.path.join(action, f"ActionIcons_{index}.svg"))
    # The robot-drag icon by its own reference, and under the name the editor saves.
    robot_drag_icon().save(os.path.join(CONTROLS, "ActionIconRobotDrag.svg"))
    robot_drag_icon().save(os.path.join(action, "ActionIconRobotDrag.svg"))
    rotate = os.path.join(CONTROLS, "LocalizedActionIconsRotate")
    clear(rotate)
    for code in LANGUAGES:
        rotate_icon(False).save(os.path.join(rotate, f"RotateLeft_{code}.svg"))
        rotate_icon(True).save(os.path.join(rotate, f"RotateRight_{code}.svg"))
    scene = os.path.join(CONTROLS, "SceneIcons")
    clear(scene)
    for name, draw in SCENE_ICONS.items():
        draw().save(os.path.join(scene, name + ".svg"))


if __name__ == "__main__":
    main()
