# The inventory lab from the command line: its input script plays through, and a save, a resume and a
# save again give the same record as the save tool dumps it.
add_test(NAME app.InventoryLabSaveResumeSave
         COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:emberhollow> -DSAVE_TOOL=$<TARGET_FILE:emberhollow-save>
                 -DSCRIPT=${CMAKE_SOURCE_DIR}/data/scripts/inventory.txt -DWORK=${CMAKE_BINARY_DIR}/inventory_lab
                 -P ${CMAKE_SOURCE_DIR}/tests/cli/inventory_lab.cmake)
