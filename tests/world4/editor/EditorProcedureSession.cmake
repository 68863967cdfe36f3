# A scripted editor session that builds Proc1 with the real action buttons: select Proc1, make it
# available, tap Forward and Turn left, save task 07. The saved Proc1 must hold those two commands
# in that order, and the play scene must load the task.
# -DZEFO=... -DRESOURCES=... -DLOCALIZATION=... -DSCRIPT=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/RunEditorScript.cmake)

string(JSON procedures GET "${saved}" "game-config" "procedures")
string(JSON name GET "${procedures}" 0 "procedure-name")
if(NOT name STREQUAL "Proc1")
  message(FATAL_ERROR "the first procedure is ${name}")
endif()
string(JSON available GET "${procedures}" 0 "is-available")
if(NOT available STREQUAL "ON")
  message(FATAL_ERROR "Proc1 is not available: ${available}")
endif()
# The commands in order, whatever places they stand in.
set(actions "")
string(JSON places LENGTH "${procedures}" 0 "containers")
if(places GREATER 0)
  math(EXPR last "${places} - 1")
  foreach(i RANGE ${last})
    string(JSON commands LENGTH "${procedures}" 0 "containers" ${i})
    if(commands GREATER 0)
      math(EXPR lastCommand "${commands} - 1")
      foreach(j RANGE ${lastCommand})
        string(JSON action GET "${procedures}" 0 "containers" ${i} ${j} "action-type")
        list(APPEND actions "${action}")
      endforeach()
    endif()
  endforeach()
endif()
if(NOT actions STREQUAL "Forward;RotateLeft")
  message(FATAL_ERROR "Proc1 holds '${actions}', expected Forward then RotateLeft:\n${procedures}")
endif()
foreach(other 1 2)
  string(JSON commands GET "${procedures}" ${other} "containers")
  string(REGEX REPLACE "[ \n]" "" commands "${commands}")
  if(NOT commands STREQUAL "[]")
    message(FATAL_ERROR "procedure ${other} got commands: ${commands}")
  endif()
endforeach()

execute_process(COMMAND "${ZEFO}" --headless --scene World4 --lang en-gb --resources "${RESOURCES}"
                        --data "${WORK}/data" --task world4/unitA/07.json --frames 20
                        --dump-state "${WORK}/play.json"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR "${out}${err}" MATCHES "[Ee]xception|refused|[Ee]rror|no task file")
  message(FATAL_ERROR "the play scene did not load the task (exit ${code}):\n${out}${err}")
endif()
# The play scene shows the two commands (its program and the other procedures are empty).
file(READ "${WORK}/play.json" play)
string(REGEX MATCHALL "\"CommandHandlerW4\"" shown "${play}")
list(LENGTH shown count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the play scene shows ${count} commands, expected the two of Proc1")
endif()
