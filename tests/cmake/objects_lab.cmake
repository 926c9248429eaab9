# The objects lab played from the command line: the trap bites, the blast goes off, the chest and the
# three stations are used, the golem dummy's death opens the portal and stepping in ends the run.
add_test(NAME objects_lab.Walkthrough
         COMMAND ${CMAKE_COMMAND}
                 "-DCMD=$<TARGET_FILE:emberhollow>;--headless;--seed;1;--log-level;debug;--save-dir;${CMAKE_BINARY_DIR}/objects-lab-saves;--scene;ObjectsLab;--seconds;38;--input-script;${CMAKE_SOURCE_DIR}/tests/scenarios/objects_lab.txt"
                 -DEXPECT=0
                 "-DSTDERR_HAS=gold 105|health 83/98|BoxA explodes: 2 hit|BoxB explodes|Lab: Open Chest|Lab: Drink Fountain|health 98/98|Lab: Rest RestSpot|stamina max 92|Lab: Use MagicStone|mana max 105|The boss portal opens|xp 60|The boss room is left in victory"
                 -P ${CMAKE_SOURCE_DIR}/tests/integration/expect_exit.cmake)
