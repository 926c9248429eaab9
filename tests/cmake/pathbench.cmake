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

# Every method gives the optimal routes; an unknown one is refused before any work.
foreach(method astar jps jps+ auto)
    add_test(NAME pathbench.method-${method}
             COMMAND emberhollow-pathbench "${NAV_DATA}/walls.map" "${NAV_DATA}/walls.map.scen" --method ${method}
                     --rescan-every 2)
    set_tests_properties(pathbench.method-${method} PROPERTIES
        PASS_REGULAR_EXPRESSION "^queries 5 mean_us [0-9]+\\.[0-9]+ p99_us [0-9]+\\.[0-9]+ optimal 5\n$")
endforeach()
add_test(NAME pathbench.unknown-method
         COMMAND sh -c "\"$0\" \"$1\" \"$2\" --method fastest 2>&1; echo \"exit $?\""
                 "$<TARGET_FILE:emberhollow-pathbench>" "${NAV_DATA}/walls.map" "${NAV_DATA}/walls.map.scen")
set_tests_properties(pathbench.unknown-method PROPERTIES
    PASS_REGULAR_EXPRESSION "unknown method 'fastest' \\(astar, jps, jps\\+ or auto\\)\nexit 2")
# The picture of the longest route, with its jump points counted.
add_test(NAME pathbench.png
         COMMAND sh -c "\"$0\" \"$1\" \"$2\" --method jps --png \"$3\" 2>&1 && test -s \"$3\" && echo drawn"
                 "$<TARGET_FILE:emberhollow-pathbench>" "${NAV_DATA}/walls.map" "${NAV_DATA}/walls.map.scen"
                 "${CMAKE_BINARY_DIR}/pathbench-walls.png")
set_tests_properties(pathbench.png PROPERTIES
    PASS_REGULAR_EXPRESSION "pathbench-walls\\.png: .*walls\\.map\\.scen:[0-9]+, length [0-9.]+, [0-9]+ cells, [0-9]+ jump points\ndrawn")
