#!/bin/sh
# Builds the art tools (not part of the CMake build).
set -e
here=$(dirname "$0")
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o "$here/contact_sheet" "$here/contact_sheet.cpp" \
    $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o "$here/compose" "$here/compose.cpp" \
    $(pkg-config --cflags --libs sdl2 SDL2_image)
