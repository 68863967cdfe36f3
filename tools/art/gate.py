"""Draws the grown-up gate: its card and the plain square the shade behind it is tinted from.

The card is 8.6 x 6.6 world units: a title band over the prompt, the number words and a 3 x 3
block of round keys (the button faces of ui.py) that the scene places on it.
"""

import os

from svgkit import INK, PAPER, YELLOW, SKY_LIGHT, WHITE, Svg, root

GATE = os.path.join(root(), "SceneW4Play", "Textures", "GrownUpGate")


def card():
    width, height = 860, 660
    svg = Svg(width, height)
    svg.rect(10, 16, width - 16, height - 22, 44, fill=INK, opacity=0.14)
    svg.rect(6, 6, width - 16, height - 22, 44, fill=PAPER, stroke=INK, stroke_width=6)
    # The title band.
    svg.path("M50 6 L804 6 Q844 6 844 46 L844 76 L6 76 L6 46 Q6 6 50 6 Z", fill=YELLOW,
             stroke=INK, stroke_width=6, stroke_linejoin="round")
    # A padlock on the band's left: this card is not for the child.
    svg.path("M54 44 L54 32 Q54 18 68 18 Q82 18 82 32 L82 44", fill="none", stroke=INK,
             stroke_width=6, stroke_linecap="round")
    svg.rect(46, 40, 44, 30, 8, fill=WHITE, stroke=INK, stroke_width=5)
    svg.circle(68, 55, 5, fill=INK)
    # The place of the keys.
    svg.rect(236, 226, 388, 390, 36, fill=SKY_LIGHT, opacity=0.45)
    return svg


def shade():
    svg = Svg(100, 100)
    svg.rect(0, 0, 100, 100, fill=WHITE)
    return svg


def main():
    os.makedirs(GATE, exist_ok=True)
    for name in os.listdir(GATE):
        if name.endswith((".svg", ".json")):
            os.remove(os.path.join(GATE, name))
    card().save(os.path.join(GATE, "Card.svg"))
    shade().save(os.path.join(GATE, "Shade.svg"))


if __name__ == "__main__":
    main()
