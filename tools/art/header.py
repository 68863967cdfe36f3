"""Draws the play scene's header: the card behind the task text and the badge of the task.

The header row stands at the top of the play scene (y 4.85 at 16:10): the badge holds the unit
label on its orange tab and the task number beside it, the card holds up to two lines of text.
"""

import os

from svgkit import INK, WHITE, ORANGE, GREEN, Svg, root

HEADER = os.path.join(root(), "SceneW4Play", "Textures", "Header")


def card(width, height):
    """A soft white card with a shadow under it, for text."""
    svg = Svg(width, height)
    radius = (height - 16) / 2
    svg.rect(6, 10, width - 10, height - 14, radius, fill=INK, opacity=0.1)
    svg.rect(4, 4, width - 10, height - 14, radius, fill=WHITE, opacity=0.85, stroke=INK,
             stroke_width=3)
    return svg


def badge():
    """The task's badge: an orange tab on the left for the unit label, the number on white."""
    width, height = 140, 100
    svg = Svg(width, height)
    radius = (height - 16) / 2
    svg.rect(6, 10, width - 10, height - 14, radius, fill=INK, opacity=0.12)
    svg.rect(4, 4, width - 10, height - 14, radius, fill=WHITE, stroke=INK, stroke_width=5)
    svg.circle(4 + radius, 4 + radius, radius - 9, fill=ORANGE)
    return svg


def done_mark():
    """The tick on the badge's corner once the task is done: a green disc with a white tick."""
    svg = Svg(56, 56)
    svg.circle(28, 30, 24, fill=INK, opacity=0.15)
    svg.circle(28, 27, 24, fill=GREEN, stroke=INK, stroke_width=4)
    svg.path("M16 28 L25 37 L41 19", fill="none", stroke=WHITE, stroke_width=7,
             stroke_linecap="round", stroke_linejoin="round")
    return svg


def main():
    os.makedirs(HEADER, exist_ok=True)
    for name in os.listdir(HEADER):
        if name.endswith((".svg", ".json")):
            os.remove(os.path.join(HEADER, name))
    card(950, 100).save(os.path.join(HEADER, "TaskCard.svg"))
    badge().save(os.path.join(HEADER, "TaskBadge.svg"))
    done_mark().save(os.path.join(HEADER, "DoneMark.svg"))


if __name__ == "__main__":
    main()
