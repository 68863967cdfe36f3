# Plays the menus script from the main screen and checks where it went:
# -DZEFO=... -DRESOURCES=... -DDATA=... -DSCRIPT=...
# The world option opens the tasks menu with its hat buttons; the tap on the second unit makes
# its first task current and opens the World4 scene; one forward moves Zefo, and the menu
# button leads back to the tasks menu of the same world.
file(REMOVE menus-tasks-menu.json menus-task.json menus-after-forward.json menus-end.json)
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
file(READ menus-task.json task)
if(NOT task MATCHES "\"name\": \"World4\"")
  message(FATAL_ERROR "the unit did not lead to the World4 scene\nstdout: ${out}\nstderr: ${err}")
endif()
# One forward east from the home point (x -3.6) leaves Zefo on the next point, 2 to the right.
file(READ menus-after-forward.json forward)
if(NOT forward MATCHES "\"name\": \"Zefo\",[^}]*\"position\": {[^}]*\"x\": -1\\.6")
  message(FATAL_ERROR "the forward did not take Zefo to the next point\n${forward}")
endif()
file(READ menus-end.json end)
if(NOT end MATCHES "\"scenes\": \\[[^]]*\"name\": \"TasksMenu\"" OR NOT end MATCHES "\"name\": \"Unit\"")
  message(FATAL_ERROR "the menu button did not lead back to the tasks menu\n${end}")
endif()
