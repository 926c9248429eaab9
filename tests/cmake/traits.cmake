# The recruit played with the keyboard: the book's three pages, the name typed over the suggestion, the
# confirmation's one line (name, traits, gold, attributes), then the walk down to the first level.
eh_app_test(RecruitByKeyboard 0
            ARGS --headless --scene StartTavern --seed 9 --seconds 11 --save-dir @SAVE@ --log-level debug
                 --input-script ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/recruit.txt
            STDERR "Adventurer Rowena: traits Rock, Dystrophic, InjuredHands" "gold 100" "Strength 0, Agility 1, Intelligence 0"
                   "Scene loaded: DB1")

# The recruit's record, dumped, then resumed from the menu three times: every save writes it back the same.
add_test(NAME traits.RecruitResumedThreeTimes
         COMMAND sh -c "set -e; d=\"$3/RecruitResumed\"; rm -rf \"$d\"; mkdir -p \"$d\"
                        \"$0\" --headless --scene StartTavern --seed 9 --seconds 7 --save-dir \"$d\" --input-script \"$2/recruit.txt\" 2>/dev/null
                        \"$1\" dump \"$d/player.dat\" > \"$d/0.json\"
                        for i in 1 2 3; do
                          \"$0\" --headless --scene Menu --seconds 8 --save-dir \"$d\" --input-script \"$2/resume.txt\" 2>&1 | grep 'Adventurer Rowena'
                          \"$1\" dump \"$d/player.dat\" > \"$d/$i.json\"; cmp \"$d/0.json\" \"$d/$i.json\"
                        done; grep -c traitsData \"$d/3.json\""
                 "$<TARGET_FILE:emberhollow>" "$<TARGET_FILE:emberhollow-save>"
                 "${CMAKE_SOURCE_DIR}/tests/integration/data/scripts" "${EH_APP_SAVE}")
# (A ";" would split the pattern into a list, so "." stands for it.)
set(EH_RECRUIT_LINE "\\[info\\] Adventurer Rowena: traits Rock, Dystrophic, InjuredHands. gold 100. Strength 0, Agility 1, Intelligence 0\n")
set_tests_properties(traits.RecruitResumedThreeTimes PROPERTIES
    PASS_REGULAR_EXPRESSION "^${EH_RECRUIT_LINE}${EH_RECRUIT_LINE}${EH_RECRUIT_LINE}1\n$")
