# The scripted run from the menu: resume a stored game, walk through the cellar door into the first level,
# pause and exit to the menu. The scenes become active in that order.
set(EH_FLOW_RUN "${CMAKE_BINARY_DIR}/flow-run")
add_test(NAME flow.resume_door_dungeon_pause_exit
         COMMAND sh -c "rm -rf \"$3\" && mkdir -p \"$3\" && \"$1\" make \"$3/player.dat\" < \"$4/flow_player.json\" && \"$1\" make \"$3/account.dat\" < \"$4/flow_account.json\" && \"$0\" --headless --save-dir \"$3\" --log-level trace --input-script \"$4/flow.txt\" 2>&1 | grep 'Active scene:' | tr '\\n' ' '; echo"
                 "$<TARGET_FILE:emberhollow>" "$<TARGET_FILE:emberhollow-save>" unused "${EH_FLOW_RUN}"
                 "${CMAKE_SOURCE_DIR}/tests/scenarios")
set_tests_properties(flow.resume_door_dungeon_pause_exit PROPERTIES
    PASS_REGULAR_EXPRESSION "^\\[trace\\] Active scene: Menu \\[trace\\] Active scene: Tavern \\[trace\\] Active scene: DB1 \\[trace\\] Active scene: Menu \n$")
