# The enemy pens from the command line: each runs on its own and its enemy does what it is for, as
# the behaviour log tells it; the scripted golem fight goes through both stages to the golem's death.
set(EH_ARENA_SAVE "${CMAKE_BINARY_DIR}/arena-saves")
function(eh_arena_test name)
  cmake_parse_arguments(T "" "" "ARGS;STDERR" ${ARGN})
  string(REPLACE ";" "|" stderr "${T_STDERR}")
  add_test(NAME arena.${name}
           COMMAND ${CMAKE_COMMAND}
                   "-DCMD=$<TARGET_FILE:emberhollow>;--headless;--seed;1;--log-level;trace;--save-dir;${EH_ARENA_SAVE};${T_ARGS}"
                   -DEXPECT=0 "-DSTDERR_HAS=${stderr}" -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
endfunction()

eh_arena_test(Warrior ARGS --scene ArenaWarrior --seconds 5 STDERR "Warrior: winds up" "Warrior: hits Adventurer for 6")
eh_arena_test(Orc ARGS --scene ArenaOrc --seconds 5 STDERR "Orc: hits Adventurer for 9")
eh_arena_test(Goblin ARGS --scene ArenaGoblin --seconds 6 STDERR "Goblin: rolls away" "Goblin: state IDLE")
eh_arena_test(Archer ARGS --scene ArenaArcher --seconds 5 STDERR "Archer: shoots" "Archer: repositions")
eh_arena_test(Boar ARGS --scene ArenaBoar --seconds 5 STDERR "Boar: charges" "Boar: charge ends: hits the player")
eh_arena_test(GolemFight
              ARGS --scene ArenaGolem --seconds 30 --input-script ${CMAKE_SOURCE_DIR}/tests/scenarios/arena_golem.txt
              STDERR "Golem: blow 1" "Golem: hits Adventurer for" "Golem: rests" "Golem: stage Second"
                     "Golem: transformation ends" "Golem: leaps" "Golem: lands" "Golem: dies")
