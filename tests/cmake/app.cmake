# The game binary from the command line: the sandbox runs, bad flags and bad data end with their status.
set(EH_APP_SAVE "${CMAKE_BINARY_DIR}/test-saves")
set(EH_EXPECT "${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake")
function(eh_app_test name status)
  cmake_parse_arguments(T "" "" "ARGS;STDERR" ${ARGN})
  string(REPLACE ";" "|" stderr "${T_STDERR}")
  add_test(NAME app.${name}
           COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:emberhollow>;${T_ARGS}" -DEXPECT=${status}
                   "-DSTDERR_HAS=${stderr}" -P ${EH_EXPECT})
endfunction()

eh_app_test(SandboxRuns 0 ARGS --headless --scene Sandbox --frames 300 --save-dir ${EH_APP_SAVE})
eh_app_test(SecondsLimit 0 ARGS --headless --scene Sandbox --seconds 1.5 --seed 7 --save-dir ${EH_APP_SAVE})
eh_app_test(UnknownFlag 2 ARGS --headless --bogus STDERR "unknown argument '--bogus'" "usage:")
eh_app_test(MalformedFrames 2 ARGS --frames ten STDERR "--frames" "usage:")
eh_app_test(MissingValue 2 ARGS --scene STDERR "usage:")
eh_app_test(UnknownScene 1 ARGS --headless --scene Nowhere --frames 1 --save-dir ${EH_APP_SAVE}
            STDERR "scenes/Nowhere.json" "no scene named 'Nowhere'")
eh_app_test(BadSceneData 1
            ARGS --headless --scene Broken --frames 10 --save-dir ${EH_APP_SAVE}
                 --data-dir ${CMAKE_SOURCE_DIR}/tests/integration/data/bad
            STDERR "scenes/Broken.json: $.objects[1].components[0].fields.speeed: unknown field 'speeed'")
eh_app_test(BadSpawnedTemplate 1
            ARGS --headless --scene SpawnsBroken --frames 10 --save-dir ${EH_APP_SAVE}
                 --data-dir ${CMAKE_SOURCE_DIR}/tests/integration/data/bad
            STDERR "templates/Misspelt.json: $.layer: unknown layer 'Projectiles'")
