# The route benchmark tool on a small map of our own: one summary line, every route optimal; and a
# malformed scenario file stops it with the file and line named and exit status 1.
set(NAV_DATA "${CMAKE_SOURCE_DIR}/tests/data/nav")
add_test(NAME pathbench.walls
         COMMAND emberhollow-pathbench "${NAV_DATA}/walls.map" "${NAV_DATA}/walls.map.scen")
set_tests_properties(pathbench.walls PROPERTIES
    PASS_REGULAR_EXPRESSION "^queries 5 mean_us [0-9]+\\.[0-9]+ p99_us [0-9]+\\.[0-9]+ optimal 5\n$")
foreach(bad malformed blocked-start)
    add_test(NAME pathbench.${bad}
             COMMAND sh -c "\"$0\" \"$1\" \"$2\" 2>&1; echo \"exit $?\""
                     "$<TARGET_FILE:emberhollow-pathbench>" "${NAV_DATA}/walls.map" "${NAV_DATA}/${bad}.map.scen")
endforeach()
set_tests_properties(pathbench.malformed PROPERTIES
    PASS_REGULAR_EXPRESSION "malformed\\.map\\.scen:3: start x 'four' is not an integer\nexit 1")
set_tests_properties(pathbench.blocked-start PROPERTIES
    PASS_REGULAR_EXPRESSION "blocked-start\\.map\\.scen:2: start lies on a blocked cell\nexit 1")
