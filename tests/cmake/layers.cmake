# Folders in layers: an include that points up, or a circle, fails the run (floors in src/README.md).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_layers COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check_layers.py ${CMAKE_SOURCE_DIR}/src)
add_test(NAME include_layers_refuse_an_upward_include
         COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/check_layers.py --self-test)
