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
