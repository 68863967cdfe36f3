# Plays the menus script from the main screen and checks where it went:
# -DZEFO=... -DRESOURCES=... -DDATA=... -DSCRIPT=...
# The world option opens the tasks menu with its hat buttons; the tap on the second unit makes
# its first task current and opens the World4 scene. Where that scene is not among the
# resources, the attempt to load it is logged and the run stays on the tasks menu.
file(REMOVE menus-tasks-menu.json menus-end.json)
execute_process(COMMAND "${ZEFO}" --headless --scene MainScreen --resources "${RESOURCES}"
                        --data "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
file(READ menus-tasks-menu.json menu)
if(NOT menu MATCHES "\"scenes\": \\[[^]]*\"name\": \"TasksMenu\"" OR NOT menu MATCHES "\"name\": \"Unit\"")
  message(FATAL_ERROR "the world option did not open the tasks menu with its units:\n${menu}")
endif()
file(READ menus-end.json end)
if(end MATCHES "\"name\": \"World4\"")
  return()
endif()
if(NOT "${out}${err}" MATCHES "Can't load scene \\(World4\\)")
  message(FATAL_ERROR "the unit did not lead to the World4 scene\nstdout: ${out}\nstderr: ${err}\n${end}")
endif()
