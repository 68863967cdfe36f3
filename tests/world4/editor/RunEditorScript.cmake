# Shared by the scripted editor sessions: runs the script in the editor over a fresh data folder
# (one empty unit, the game's languages), fails on a refusal or a failed save, and reads the
# saved task 07 into `saved`.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data/world4/unitA" "${WORK}/data/FilesStructure")
file(COPY "${LOCALIZATION}" DESTINATION "${WORK}/data")
file(WRITE "${WORK}/data/FilesStructure/Structure.json" "{\"world4\": {\"unitA\": []}}\n")

execute_process(COMMAND "${ZEFO}" --headless --scene World4Admin --lang en-gb --resources "${RESOURCES}"
                        --data "${WORK}/data" --script "${SCRIPT}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}\n${out}${err}")
endif()
if("${out}${err}" MATCHES "Saving failed|is refused")
  message(FATAL_ERROR "the editor refused or failed:\n${out}${err}")
endif()

set(task "${WORK}/data/world4/unitA/07.json")
if(NOT EXISTS "${task}")
  message(FATAL_ERROR "no task was saved\n${out}${err}")
endif()
file(READ "${task}" saved)
