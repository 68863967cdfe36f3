#!/usr/bin/env bash
# Makes the desktop icon (SVG) and its 256 px PNG (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
python3 tools/art/app_icon.py
rsvg-convert -w 256 -h 256 -o packaging/icons/org.zefo.Zefo.png packaging/icons/org.zefo.Zefo.svg
