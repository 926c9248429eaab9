# Save files against the reference binary serializer (mono): each record written by either side must
# read back on the other with the same values, and our bytes must equal the reference writer's.
find_program(EH_MCS mcs)
find_program(EH_MONO mono)
add_test(NAME interop_reference_serializer
         COMMAND ${CMAKE_COMMAND} -DMCS=${EH_MCS} -DMONO=${EH_MONO} -DSAVE_TOOL=$<TARGET_FILE:emberhollow-save>
                 -DRECORDS=${CMAKE_SOURCE_DIR}/tests/interop/records -DPEER=${CMAKE_SOURCE_DIR}/tests/interop/NrbfPeer.cs
                 -DWORK=${CMAKE_BINARY_DIR}/interop -P ${CMAKE_SOURCE_DIR}/tests/interop/run_interop.cmake)
