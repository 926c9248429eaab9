# The item tool: the catalogue listed with its tier counts, loot drawn from the level's tier (the same with
# the same seed), and bad arguments ending with the usage and status 2.
add_test(NAME items.list COMMAND emberhollow-items list)
set_tests_properties(items.list PROPERTIES
    PASS_REGULAR_EXPRESSION "^ 100  First +MeleeWeapon +20  Rusty Sword\n.*\n81 items: tier 1 [0-9]+, tier 2 [0-9]+, tier 3 [0-9]+, tier 4 [0-9]+, tier 5 [0-9]+, no tier 12\n$")
add_test(NAME items.loot COMMAND emberhollow-items loot 12 3 --seed 3)
set_tests_properties(items.loot PROPERTIES
    PASS_REGULAR_EXPRESSION "^ *[0-9]+  Fifth +[A-Za-z]+ +[0-9]+  [^\n]+\n *[0-9]+  Fifth +[A-Za-z]+ +[0-9]+  [^\n]+\n *[0-9]+  Fifth +[A-Za-z]+ +[0-9]+  [^\n]+\n$")
add_test(NAME items.bad-level
         COMMAND sh -c "\"$0\" loot twelve 3 2>&1; echo \"exit $?\"" "$<TARGET_FILE:emberhollow-items>")
set_tests_properties(items.bad-level PROPERTIES
    PASS_REGULAR_EXPRESSION "LEVEL 'twelve' is not a whole number\nusage: emberhollow-items list\n.*exit 2")
eh_app_test(ItemsLabRuns 0 ARGS --headless --scene ItemsLab --frames 60 --save-dir ${EH_APP_SAVE})
