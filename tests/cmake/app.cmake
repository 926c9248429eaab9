# The game binary from the command line: the sandbox runs, bad flags and bad data end with their status.
# Tests run in parallel, so each keeps its saves in a folder of its own: @SAVE@ in ARGS names it.
set(EH_APP_SAVE "${CMAKE_BINARY_DIR}/test-saves")
set(EH_EXPECT "${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake")
function(eh_app_test name status)
  cmake_parse_arguments(T "" "" "ARGS;STDERR" ${ARGN})
  list(TRANSFORM T_ARGS REPLACE "^@SAVE@$" "${EH_APP_SAVE}/${name}")
  string(REPLACE ";" "|" stderr "${T_STDERR}")
  add_test(NAME app.${name}
           COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:emberhollow>;${T_ARGS}" -DEXPECT=${status}
                   "-DSTDERR_HAS=${stderr}" -P ${EH_EXPECT})
endfunction()

eh_app_test(SandboxRuns 0 ARGS --headless --scene Sandbox --frames 300 --save-dir @SAVE@)
eh_app_test(SecondsLimit 0 ARGS --headless --scene Sandbox --seconds 1.5 --seed 7 --save-dir @SAVE@)
eh_app_test(UnknownFlag 2 ARGS --headless --bogus STDERR "unknown argument '--bogus'" "usage:")
eh_app_test(MalformedFrames 2 ARGS --frames ten STDERR "--frames" "usage:")
eh_app_test(MissingValue 2 ARGS --scene STDERR "usage:")
eh_app_test(UnknownScene 1 ARGS --headless --scene Nowhere --frames 1 --save-dir @SAVE@
            STDERR "scenes/Nowhere.json" "no scene named 'Nowhere'")
eh_app_test(BadSceneData 1
            ARGS --headless --scene Broken --frames 10 --save-dir @SAVE@
                 --data-dir ${CMAKE_SOURCE_DIR}/tests/integration/data/bad
            STDERR "scenes/Broken.json: $.objects[1].components[0].fields.speeed: unknown field 'speeed'")
eh_app_test(BadSpawnedTemplate 1
            ARGS --headless --scene SpawnsBroken --frames 10 --save-dir @SAVE@
                 --data-dir ${CMAKE_SOURCE_DIR}/tests/integration/data/bad
            STDERR "templates/Misspelt.json: $.layer: unknown layer 'Projectiles'")
# The script plays to its last line, whose quit ends the run at 1.2 s, well before the 600 frames.
eh_app_test(InputScriptPlays 0
            ARGS --headless --scene Sandbox --frames 600 --save-dir @SAVE@ --log-level trace
                 --input-script ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/walk.txt
                 --screenshot ${EH_APP_SAVE}/InputScriptPlays/never.png --at 5
            STDERR "Input script line 7" "not taken: the run ended after 1.200000 s")
eh_app_test(MalformedInputScript 1
            ARGS --headless --scene Sandbox --frames 10 --save-dir @SAVE@
                 --input-script ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/broken.txt
            STDERR "broken.txt:3: unknown command 'swing'")
