# The recruit played with the keyboard: the book's three pages, the name typed over the suggestion, the
# confirmation's one line (name, traits, gold, attributes), then the walk down to the first level.
eh_app_test(RecruitByKeyboard 0
            ARGS --headless --scene StartTavern --seed 7 --seconds 11 --save-dir @SAVE@
                 --input-script ${CMAKE_SOURCE_DIR}/tests/integration/data/scripts/recruit.txt
            STDERR "Adventurer Rowena: traits Rock, DoesNotKnowNumbers, Dystrophic; gold 100; Strength 0, Agility 1, Intelligence 0")
