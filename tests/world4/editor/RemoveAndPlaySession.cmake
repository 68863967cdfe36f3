# A mis-clicked point, a stray stamp and another stamp are taken back with the drawing panel's
# buttons and Alt + Ctrl + X; the task is saved as 07 and the Play button opens the game.
# -DZEFO=... -DRESOURCES=... -DLOCALIZATION=... -DSCRIPT=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/RunEditorScript.cmake)

string(JSON areaChildren GET "${saved}" "scalable-area" "children")
string(JSON drawings GET "${areaChildren}" 2 "children")
string(JSON count LENGTH "${drawings}")
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected the line alone, found ${count} drawings:\n${drawings}")
endif()
string(JSON name GET "${drawings}" 0 "name")
string(JSON points LENGTH "${drawings}" 0 "points")
if(NOT name STREQUAL "Line" OR NOT points EQUAL 2)
  message(FATAL_ERROR "expected a line of two points, found ${name} with ${points}:\n${drawings}")
endif()

file(READ "${WORK}/after_play.json" state)
string(JSON scene GET "${state}" "scenes" 0 "name")
if(NOT scene STREQUAL "World4")
  message(FATAL_ERROR "Play opened '${scene}', not the game")
endif()
