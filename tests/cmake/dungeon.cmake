# The first level's walk at seed 7: through a door, a fight and out. The trace keeps, in order, the rooms
# woken, the spawns with their tier and level, the doors shut and restored, and the next room's fight.
add_test(NAME dungeon.db1_walk
         COMMAND sh -c "\"$0\" --headless --scene DB1 --seed 7 --seconds 44 --save-dir \"$1\" --log-level trace --input-script \"$2\" 2>&1 | grep -E 'PhysicalRoom: entered|PlayerEnterCheck: spawned|DoorManager|DoorVisual' | sed -E 's/^.*(entered [A-Za-z0-9]+|spawned enemies.[A-Za-z]+ .tier [0-9]. at level [0-9]+|shuts|opens its|carries).*$/\\1/' | tr '\\n' ' '; echo"
                 "$<TARGET_FILE:emberhollow>" "${CMAKE_BINARY_DIR}/dungeon-walk" "${CMAKE_SOURCE_DIR}/tests/scenarios/db1_walk.txt")
set_tests_properties(dungeon.db1_walk PROPERTIES
    PASS_REGULAR_EXPRESSION "^entered Start1 carries entered Normal3 spawned enemies/[A-Za-z]+ .tier 1. at level 1 spawned enemies/[A-Za-z]+ .tier 1. at level 1 spawned enemies/[A-Za-z]+ .tier 1. at level 1 shuts opens its carries entered Normal1 spawned enemies/[A-Za-z]+ .tier [12]. at level 1 spawned enemies/[A-Za-z]+ .tier [12]. at level 1 spawned enemies/[A-Za-z]+ .tier [12]. at level 1 shuts \n$")
