# The abilities lab starts on its own and plays its input script through.
eh_app_test(AbilitiesLabRuns 0 ARGS --headless --scene AbilitiesLab --frames 60 --save-dir ${EH_APP_SAVE})
eh_app_test(AbilitiesLabScript 0 ARGS --headless --scene AbilitiesLab --log-level debug
            --input-script ${CMAKE_SOURCE_DIR}/data/scripts/abilities.txt --save-dir ${EH_APP_SAVE}
            STDERR "Ability cast: Dash")
