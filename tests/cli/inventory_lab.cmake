# Plays the inventory lab's script into a fresh save folder, dumps the record, resumes it, dumps again.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/save")

execute_process(COMMAND "${GAME}" --headless --scene InventoryLab --save-dir "${WORK}/save" --input-script "${SCRIPT}"
                RESULT_VARIABLE status ERROR_VARIABLE played OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scripted run ended with ${status}:\n${played}")
endif()
# The last step wears the copper ring again and puts the ring of strength back into the first bag slot.
if(NOT played MATCHES "InventoryLab: bag \\[139x1 - 108x1 171x1 173x3 101x1 - - 129x1 - - -\\] quick \\[- 159x2 154x3 -\\] worn \\[128x1 138x1 146x1 - - 105x1\\]")
  message(FATAL_ERROR "the script did not end where it should:\n${played}")
endif()

execute_process(COMMAND "${SAVE_TOOL}" dump "${WORK}/save/player.dat" RESULT_VARIABLE status OUTPUT_VARIABLE first)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no record to dump after the scripted run")
endif()

execute_process(COMMAND "${GAME}" --headless --scene InventoryLab --save-dir "${WORK}/save" --seconds 1.5
                RESULT_VARIABLE status ERROR_VARIABLE resumed)
if(NOT status EQUAL 0 OR NOT resumed MATCHES "resuming the stored adventurer")
  message(FATAL_ERROR "the resumed run failed (${status}):\n${resumed}")
endif()
execute_process(COMMAND "${SAVE_TOOL}" dump "${WORK}/save/player.dat" RESULT_VARIABLE status OUTPUT_VARIABLE second)
if(NOT first STREQUAL second)
  message(FATAL_ERROR "the record changed across a resume:\n${first}\n---\n${second}")
endif()
