"""Draws the button faces, pickers, command containers, badges and program panels.

Sizes follow the scene layout: an action button is about one world unit (the row steps by
1.15 at scale 0.85), a parameter button about two, a command container one unit at the
panels' container scale of 0.575, and panels are 0.55 units per container tall.
"""

import os

import icons
from svgkit import (INK, WHITE, SKY, SKY_DARK, SKY_LIGHT, YELLOW, CORAL, GREY_LIGHT, GREY, EYE,
                    ICON_OUTLINE, Svg, num, root)

CONTROLS = os.path.join(root(), "SceneW4", "Textures", "Controls")
PANELS = os.path.join(root(), "SceneW4", "Textures", "Panels")
FACE = WHITE
LIP = GREY_LIGHT
OUT = dict(stroke=INK, stroke_width=ICON_OUTLINE, stroke_linejoin="round")


PARAM_PIVOT = (55 / 200, 0.5)  # the action picture's place; the parameter sits 1 unit right


def button(width, height, pressed, face=FACE, lip=LIP, radius=24):
    """A rounded button face with a lip under it; pressed, the face sits on the lip."""
    svg = Svg(width, height)
    lip_h = 8
    x, y, w, h = 4, 4, width - 8, height - 8 - lip_h
    svg.rect(x, y + lip_h, w, h, radius, fill=lip, **OUT)
    dy = lip_h - 2 if pressed else 0
    svg.rect(x, y + dy, w, h, radius, fill=face, **OUT)
    if not pressed:
        svg.path(f"M{num(x + radius)} {num(y + 9)} L{num(x + w - radius)} {num(y + 9)}",
                 fill="none", stroke=SKY_LIGHT, stroke_width=5, stroke_linecap="round")
    return svg


def param_button(pressed):
    """A button with a parameter: the action picture on the left, its parameter on the right."""
    svg = button(200, 110, pressed)
    dy = 6 if pressed else 0
    svg.rect(112, 18 + dy, 76, 68, 18, fill=SKY_LIGHT, opacity=0.5)
    return svg


def round_button(size, pressed, face=FACE, lip=LIP):
    svg = Svg(size, size)
    lip_h = 7
    r = (size - 8 - lip_h) / 2
    cx = size / 2
    svg.circle(cx, 4 + r + lip_h, r, fill=lip, **OUT)
    dy = lip_h - 2 if pressed else 0
    svg.circle(cx, 4 + r + dy, r, fill=face, **OUT)
    return svg


def picker(options):
    """The row a parameter button opens: one 100 x 100 place per option and a close place."""
    width = options * 100 + 60
    height = 150
    svg = Svg(width, height)
    svg.rect(5, 5, width - 10, 120, 30, fill=INK, opacity=0.12)
    body = (f"M35 5 L{num(width - 35)} 5 Q{num(width - 5)} 5 {num(width - 5)} 35 "
            f"L{num(width - 5)} 95 Q{num(width - 5)} 125 {num(width - 35)} 125 L70 125 "
            f"L52 145 L46 125 L35 125 Q5 125 5 95 L5 35 Q5 5 35 5 Z")
    svg.path(body, fill=WHITE, **OUT)
    for i in range(options):
        svg.circle(80 + i * 100, 65, 44, fill=SKY_LIGHT, opacity=0.45)
    return svg


def container(state):
    colours = {"Default": (WHITE, GREY_LIGHT), "Selected": ("#fff4d1", YELLOW),
               "Incorrect": ("#ffe3de", CORAL)}
    fill, border = colours[state]
    svg = Svg(100, 100)
    svg.rect(5, 5, 90, 90, 20, fill=fill, stroke=border, stroke_width=7)
    return svg


def badge():
    svg = Svg(48, 48)
    svg.circle(24, 24, 20, fill=CORAL, stroke=WHITE, stroke_width=4)
    svg.circle(24, 24, 22.5, fill="none", stroke=INK, stroke_width=2.5)
    return svg


def panel(containers, colour):
    """A program panel: a column for `containers` containers under a caption tab."""
    step = 55
    width = 100
    height = containers * step + 40
    svg = Svg(width, height)
    svg.rect(6, 8, width - 10, height - 12, 24, fill=INK, opacity=0.1)
    svg.rect(4, 4, width - 12, height - 12, 24, fill="#f4fafc", stroke=colour, stroke_width=6)
    return svg


def caption(n):
    """The tab above a panel: the procedure's colour and number, or Zefo for the main program."""
    svg = Svg(100, 64)
    colour = icons.PROCEDURE_COLOURS.get(n, SKY)
    svg.rect(6, 4, 88, 54, 20, fill=colour, **OUT)
    if n in icons.DIGITS:
        icons.digit(svg, n, 41, 16, 1.0, WHITE, 7)
    else:
        svg.rect(28, 14, 44, 34, 12, fill=INK)
        svg.ellipse(41, 30, 4, 6, fill=EYE)
        svg.ellipse(59, 30, 4, 6, fill=EYE)
    return svg


def fade(top):
    """A soft band that hides containers scrolling out of a panel (no gradients: steps)."""
    svg = Svg(100, 40)
    steps = 8
    for i in range(steps):
        y = i * 5 if top else 40 - (i + 1) * 5
        svg.rect(4, y, 84, 5, fill="#f4fafc", opacity=round(1 - i / steps, 2))
    return svg


def more_above():
    """The sign at a panel's top while its first commands are scrolled out above."""
    svg = Svg(100, 60)
    svg.rect(8, 6, 84, 48, 24, fill=SKY, **OUT)
    svg.path("M32 40 L50 22 L68 40", fill="none", stroke=WHITE, stroke_width=9,
             stroke_linecap="round", stroke_linejoin="round")
    return svg


def bubble():
    """The mail status bubble behind its text."""
    svg = Svg(380, 140)
    svg.rect(8, 12, 364, 100, 36, fill=INK, opacity=0.1)
    svg.path("M40 6 L340 6 Q372 6 372 38 L372 78 Q372 110 340 110 L90 110 L64 134 L66 110 "
             "L40 110 Q8 110 8 78 L8 38 Q8 6 40 6 Z", fill=WHITE, **OUT)
    return svg


def main():
    buttons = os.path.join(CONTROLS, "Buttons")
    icons.clear(buttons)
    button(110, 110, False).save(os.path.join(buttons, "ActionButton_Default.svg"))
    button(110, 110, True).save(os.path.join(buttons, "ActionButton_Pressed.svg"))
    param_button(False).save(os.path.join(buttons, "ParamButton_Default.svg"), pivot=PARAM_PIVOT)
    param_button(True).save(os.path.join(buttons, "ParamButton_Pressed.svg"), pivot=PARAM_PIVOT)
    round_button(100, False).save(os.path.join(buttons, "RoundButton_Default.svg"))
    round_button(100, True).save(os.path.join(buttons, "RoundButton_Pressed.svg"))
    round_button(100, False).save(os.path.join(buttons, "SpeedButton_Default.svg"))
    round_button(100, True, face="#fff4d1", lip=YELLOW).save(
        os.path.join(buttons, "SpeedButton_Activated.svg"))
    pickers = os.path.join(CONTROLS, "Pickers")
    icons.clear(pickers)
    for n in (5, 6, 7):
        picker(n).save(os.path.join(pickers, f"Picker_{n}.svg"))
    icons.clear(PANELS)
    for state in ("Default", "Selected", "Incorrect"):
        container(state).save(os.path.join(PANELS, f"CommandContainer_{state}.svg"))
    badge().save(os.path.join(PANELS, "CounterBadge.svg"))
    panel(14, SKY).save(os.path.join(PANELS, "Console.svg"))
    for n in (1, 2, 3):
        panel(13, icons.PROCEDURE_COLOURS[n]).save(os.path.join(PANELS, f"Procedure_{n}.svg"))
        caption(n).save(os.path.join(PANELS, f"Caption_{n}.svg"))
    caption(0).save(os.path.join(PANELS, "Caption_Main.svg"))
    fade(True).save(os.path.join(PANELS, "Fade_Top.svg"))
    fade(False).save(os.path.join(PANELS, "Fade_Bottom.svg"))
    more_above().save(os.path.join(PANELS, "MoreAbove.svg"))
    bubble().save(os.path.join(PANELS, "MailStatusBubble.svg"))


if __name__ == "__main__":
    main()
