"""Pictures used only by the task editor.

The line's start handle is white so the editor can tint it yellow when the line is selected.
"""

import os

from svgkit import INK, WHITE, GREY_LIGHT, Svg, root


def start_handle():
    svg = Svg(50, 50)
    svg.circle(25, 25, 19, fill=WHITE, stroke=INK, stroke_width=4)
    svg.circle(25, 25, 7, fill=INK)
    return svg


def stamp_handle():
    svg = Svg(50, 50)
    svg.rect(7, 7, 36, 36, 9, fill=WHITE, stroke=INK, stroke_width=4)
    svg.circle(25, 25, 6, fill=INK)
    return svg


def grid_point_admin():
    """The editor's grid point: a clear target to drop the robot and scenery on."""
    svg = Svg(60, 60)
    svg.circle(30, 30, 22, fill=WHITE, stroke=GREY_LIGHT, stroke_width=5)
    svg.circle(30, 30, 8, fill=INK, opacity=0.5)
    return svg


def main():
    folder = os.path.join(root(), "SceneW4Admin", "Textures", "Handles")
    start_handle().save(os.path.join(folder, "LineStart.svg"))
    stamp_handle().save(os.path.join(folder, "Stamp.svg"))
    grid_point_admin().save(os.path.join(folder, "GridPoint.svg"))


if __name__ == "__main__":
    main()
