# The game binary's platform flags end to end: trace lines, screenshots at moments, settings applied at
# start, the boot list of a scene started on its own, a bad settings table.
set(EH_PLATFORM_RUNS "${CMAKE_BINARY_DIR}/platform-runs")
set(EH_PLATFORM_DATA "${CMAKE_SOURCE_DIR}/tests/integration/data")
function(eh_platform_test name status)
  cmake_parse_arguments(T "" "" "ARGS;STDERR;FILES" ${ARGN})
  string(REPLACE ";" "|" stderr "${T_STDERR}")
  string(REPLACE ";" "|" files "${T_FILES}")
  add_test(NAME platform.${name}
           COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:emberhollow>;${T_ARGS}" -DEXPECT=${status}
                   "-DSTDERR_HAS=${stderr}" "-DFILES_EXIST=${files}"
                   -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
endfunction()

eh_platform_test(TraceLevel 0
                 ARGS --headless --scene Sandbox --frames 3 --log-level trace --save-dir ${EH_PLATFORM_RUNS}/trace
                 STDERR "[trace] Active scene: Sandbox")

eh_platform_test(ScreenshotsAtMoments 0
                 ARGS --headless --scene Sandbox --seconds 1 --size 64x48 --log-level trace
                      --screenshot ${EH_PLATFORM_RUNS}/shots/shot.png --at 0,0.5,3 --save-dir ${EH_PLATFORM_RUNS}/shots
                 STDERR "Screenshot written: ${EH_PLATFORM_RUNS}/shots/shot-0.5s.png at 0.5"
                        "shot-3s.png at 3.000000 s not taken: the run ended after 1.0"
                 FILES ${EH_PLATFORM_RUNS}/shots/shot-0s.png ${EH_PLATFORM_RUNS}/shots/shot-0.5s.png)

eh_platform_test(ScreenshotAtTheEnd 0
                 ARGS --headless --scene Sandbox --frames 2 --size 32x32
                      --screenshot ${EH_PLATFORM_RUNS}/end/end.png --save-dir ${EH_PLATFORM_RUNS}/end
                 FILES ${EH_PLATFORM_RUNS}/end/end.png)


# Stored settings are applied before the first scene; a stored value that does not parse names its key.
file(MAKE_DIRECTORY ${EH_PLATFORM_RUNS}/settings)
file(WRITE ${EH_PLATFORM_RUNS}/settings/settings.json
     "{\"Language\": \"ru\", \"TargetFrameRate\": 30, \"MusicVolume\": \"loud\"}\n")
eh_platform_test(StoredSettingsApplyAndBootListRuns 0
                 ARGS --headless --scene Start --frames 2 --log-level trace --data-dir ${EH_PLATFORM_DATA}/boot
                      --save-dir ${EH_PLATFORM_RUNS}/settings
                 STDERR "Language ru, frame rate 30" "Setting 'MusicVolume'" "Boot object created: Keeper (Keeper)")

# A file cannot be made inside a file: the run says so and ends with status 1.
eh_platform_test(ScreenshotThatFails 1
                 ARGS --headless --scene Sandbox --frames 2 --size 32x32
                      --screenshot ${EH_PLATFORM_RUNS}/settings/settings.json/inside.png
                      --save-dir ${EH_PLATFORM_RUNS}/fail
                 STDERR "Screenshot ${EH_PLATFORM_RUNS}/settings/settings.json/inside.png failed")

eh_platform_test(BadSettingsTable 1
                 ARGS --headless --frames 1 --data-dir ${EH_PLATFORM_DATA}/badsettings
                      --save-dir ${EH_PLATFORM_RUNS}/badtable
                 STDERR "settings.json: $.settings[0].default: 1.5 is outside the range 0 to 1")
# With only timed screenshots asked for, a headless run stops after the last one.
eh_platform_test(ScreenshotRunEndsAfterTheLastMoment 0
                 ARGS --headless --scene Sandbox --size 64x48
                      --screenshot ${EH_PLATFORM_RUNS}/last/last.png --at 0.2,0.4 --save-dir ${EH_PLATFORM_RUNS}/last
                 FILES ${EH_PLATFORM_RUNS}/last/last-0.2s.png ${EH_PLATFORM_RUNS}/last/last-0.4s.png)
