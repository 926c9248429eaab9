# Installs the build into a scratch prefix and starts the installed game from a folder holding a decoy
# data/ (which it must ignore), checks the desktop files, the version, and that a prefix without its
# content stops with one message. Used as:
#   cmake -DBUILD=<build dir> -DPREFIX=<scratch> [-DAPPSTREAMCLI=<path>] -P installed_game.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}/usr"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed (${status}):\n${err}")
endif()
set(game "${PREFIX}/usr/bin/emberhollow")
foreach(f bin/emberhollow share/emberhollow/data/boot.json share/emberhollow/data/scenes/Menu.json
          share/emberhollow/assets/localization.csv share/applications/emberhollow.desktop
          share/icons/hicolor/64x64/apps/emberhollow.png share/icons/hicolor/128x128/apps/emberhollow.png
          share/icons/hicolor/256x256/apps/emberhollow.png
          share/metainfo/io.github.emberhollow.EmberHollow.metainfo.xml)
  if(NOT EXISTS "${PREFIX}/usr/${f}")
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

# A data/ in the working folder whose menu does not load: an installed game reads only its own.
set(decoy "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${decoy}/data/scenes")
file(WRITE "${decoy}/data/scenes/Menu.json" "{ this is not a scene")
execute_process(COMMAND "${game}" --headless --scene Menu --frames 30 --save-dir "${PREFIX}/save"
                WORKING_DIRECTORY "${decoy}" RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${status}:\n${err}")
endif()

execute_process(COMMAND "${game}" --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "^Ember Hollow [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit [^)]+\\)")
  message(FATAL_ERROR "--version gave ${status}: '${out}'")
endif()

if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net
                          "${PREFIX}/usr/share/metainfo/io.github.emberhollow.EmberHollow.metainfo.xml"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the metainfo does not validate:\n${out}${err}")
  endif()
endif()

# The binary in a prefix whose share/emberhollow lacks the content: one message naming where it looked.
set(bare "${PREFIX}/bare")
file(MAKE_DIRECTORY "${bare}/bin" "${bare}/share/emberhollow")
file(CREATE_LINK "${game}" "${bare}/bin/emberhollow" COPY_ON_ERROR)
execute_process(COMMAND "${bare}/bin/emberhollow" --headless --frames 1 --save-dir "${PREFIX}/save"
                RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT status EQUAL 1 OR NOT err MATCHES "No game content found \\(looked in [^)]*bare/share/emberhollow")
  message(FATAL_ERROR "a prefix without content gave ${status}:\n${err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
