# The scripted run from the menu: resume a stored game, walk through the cellar door into the first level,
# pause and exit to the menu. The scenes become active in that order.
set(EH_FLOW_RUN "${CMAKE_BINARY_DIR}/flow-run")
add_test(NAME flow.resume_door_dungeon_pause_exit
         COMMAND sh -c "rm -rf \"$3\" && mkdir -p \"$3\" && \"$1\" make \"$3/player.dat\" < \"$4/flow_player.json\" && \"$1\" make \"$3/account.dat\" < \"$4/flow_account.json\" && \"$0\" --headless --save-dir \"$3\" --log-level trace --input-script \"$4/flow.txt\" 2>&1 | grep 'Active scene:' | tr '\\n' ' '; echo"
                 "$<TARGET_FILE:emberhollow>" "$<TARGET_FILE:emberhollow-save>" unused "${EH_FLOW_RUN}"
                 "${CMAKE_SOURCE_DIR}/tests/scenarios")
set_tests_properties(flow.resume_door_dungeon_pause_exit PROPERTIES
    PASS_REGULAR_EXPRESSION "^\\[trace\\] Active scene: Menu \\[trace\\] Active scene: Tavern \\[trace\\] Active scene: DB1 \\[trace\\] Active scene: Menu \n$")

# Every scene of the game starts on its own and runs without a load error.
foreach(scene Menu Hub Tavern StartTavern TutorialTavern DB1 DB2 DB3)
  add_test(NAME flow.scene_starts.${scene}
           COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:emberhollow>;--headless;--scene;${scene};--frames;120;--log-level;trace;--save-dir;${EH_FLOW_RUN}-${scene}"
                   -DEXPECT=0 "-DSTDERR_HAS=Active scene: ${scene}" -DFILES_EXIST=
                   -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
endforeach()
# Without --scene the game starts in the menu, with no boot list needed (the menu holds the managers).
add_test(NAME flow.starts_in_the_menu
         COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:emberhollow>;--headless;--frames;30;--log-level;trace;--save-dir;${EH_FLOW_RUN}-default"
                 -DEXPECT=0 "-DSTDERR_HAS=Active scene: Menu" -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
# A first start on a fresh device: signed in with an empty cloud, New game opens the intro; offline, the
# starting tavern.
foreach(mode signed offline)
  if(mode STREQUAL "offline")
    set(flag "--offline")
    set(arrive "StartTavern")
  else()
    set(flag "--seed=1")
    set(arrive "TutorialTavern")
  endif()
  add_test(NAME flow.first_new_game_${mode}
           COMMAND sh -c "rm -rf \"$1\" && \"$0\" --headless --save-dir \"$1\" $3 --log-level trace --input-script \"$2\" 2>&1 | grep 'Active scene:' | tr '\\n' ' '; echo"
                   "$<TARGET_FILE:emberhollow>" "${EH_FLOW_RUN}-new-${mode}" "${CMAKE_SOURCE_DIR}/tests/scenarios/new_game.txt" "${flag}")
  set_tests_properties(flow.first_new_game_${mode} PROPERTIES
      PASS_REGULAR_EXPRESSION "^\\[trace\\] Active scene: Menu \\[trace\\] Active scene: ${arrive} \n$")
endforeach()
