# The installed game: prefix layout, its own content only, desktop entry, icons, metainfo.
find_program(EH_APPSTREAMCLI appstreamcli)
add_test(NAME install.InstalledGameRuns
         COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/test-install
                 -DAPPSTREAMCLI=${EH_APPSTREAMCLI} -P ${CMAKE_SOURCE_DIR}/tests/integration/installed_game.cmake)

# Crash safety: a killed run leaves a report; the saves before it still load.
add_test(NAME crash.KilledRunLeavesReport
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/integration/crash_report.sh $<TARGET_FILE:emberhollow>
                 $<TARGET_FILE:emberhollow-save> ${CMAKE_BINARY_DIR}/crash-run ${CMAKE_SOURCE_DIR}/tests/scenarios
                 ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts)

# Remapping through the settings panel: Attack rebound to K in the menu, then K swings in the yard.
add_test(NAME release.RemappedAttackSurvivesARestart
         COMMAND sh -c "rm -rf \"$2\" && \"$0\" --headless --scene Menu --save-dir \"$2\" --log-level trace --input-script \"$1/remap.txt\" 2>&1 | grep 'Settings: Attack bound to Keyboard/K' && \"$0\" --headless --scene Training --save-dir \"$2\" --log-level trace --input-script \"$1/attack_k.txt\" 2>&1 | grep -c 'Adventurer attacks'"
                 $<TARGET_FILE:emberhollow> ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts ${CMAKE_BINARY_DIR}/remap-run)
set_tests_properties(release.RemappedAttackSurvivesARestart PROPERTIES
    PASS_REGULAR_EXPRESSION "Settings: Attack bound to Keyboard/K\n[1-9][0-9]*\n$")

# A window that loses the focus pauses play.
eh_app_test(FocusLostPauses 0
            ARGS --headless --scene Tavern --frames 200 --save-dir @SAVE@ --log-level trace
                 --input-script ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/focus_lost.txt
            STDERR "Paused: the window lost the focus")
