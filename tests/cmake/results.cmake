# The end of a run from the command line: the preview's victory counted, paid, recorded, and the tavern
# loaded after Submit pressed the panel's button.
set(EH_RESULTS_SAVE "${CMAKE_BINARY_DIR}/results-saves")
add_test(NAME results.victory_script
         COMMAND ${CMAKE_COMMAND}
                 "-DCMD=$<TARGET_FILE:emberhollow>;--headless;--seed;1;--log-level;trace;--save-dir;${EH_RESULTS_SAVE};--scene;ResultsPreview;--input-script;${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/victory.txt"
                 -DEXPECT=0
                 "-DSTDERR_HAS=Victory counted: treasures 710, contracts 370|Renown added: 1080|Run history: Aldric (level 4) victory, cause boss|Active scene: Tavern"
                 -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
