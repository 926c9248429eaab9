# The save tool from the command line: exit codes, one-line faults, nothing written on error.
add_test(NAME save_tool_command_line
         COMMAND ${CMAKE_COMMAND} -DSAVE_TOOL=$<TARGET_FILE:emberhollow-save> -DRECORDS=${CMAKE_SOURCE_DIR}/tests/interop/records
                 -DWORK=${CMAKE_BINARY_DIR}/save_tool -P ${CMAKE_SOURCE_DIR}/tests/cli/save_tool.cmake)
