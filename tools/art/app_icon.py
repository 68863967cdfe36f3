#!/usr/bin/env python3
"""The desktop icon: Zefo (the body and crayon sprites of the game) on a sheet of paper.

Writes packaging/icons/org.zefo.Zefo.svg from resources/SceneW4/Textures/Robot; the 256 px PNG
is rendered from it with rsvg-convert (tools/art/app_icon.sh does both).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROBOT = ROOT / "resources/SceneW4/Textures/Robot"
FRAME = "Idle_South_0.svg"
PEN_COLOUR = "#ff6f3c"  # the crayon is tinted in the game; the icon shows it orange


def inner(svg_text):
    """The drawing inside a sprite's <svg> element."""
    match = re.search(r"<svg[^>]*>(.*)</svg>", svg_text, re.S)
    if not match:
        sys.exit("app_icon: no <svg> element")
    return match.group(1).strip()


def main():
    body = inner((ROBOT / "Body" / FRAME).read_text())
    pen = inner((ROBOT / "Pen" / FRAME).read_text()).replace("#ffffff", PEN_COLOUR)
    out = ROOT / "packaging/icons/org.zefo.Zefo.svg"
    out.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n'
        '  <rect x="12" y="12" width="232" height="232" rx="40" fill="#fdf8ec" '
        'stroke="#2e3a59" stroke-width="6"/>\n'
        '  <g stroke="#c9d6e8" stroke-width="3">\n'
        '    <path d="M24 88 H232 M24 168 H232 M88 24 V232 M168 24 V232"/>\n'
        '  </g>\n'
        '  <g transform="translate(8 4) scale(1.5)">\n'
        f"{body}\n{pen}\n"
        "  </g>\n"
        "</svg>\n")
    print(out)


if __name__ == "__main__":
    main()
