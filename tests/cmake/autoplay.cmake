# The balance report and the soak verdict from a fixture of four run lines (a victory, two deaths, a crash).
set(EH_RUNS_FIXTURE "${CMAKE_SOURCE_DIR}/tests/e2e/data/runs.jsonl")
add_test(NAME autoplay.balance_report
         COMMAND sh -c "python3 \"$0\" balance \"$1\" \"$2\" >/dev/null && cat \"$2\""
                 "${CMAKE_SOURCE_DIR}/scripts/run_report.py" "${EH_RUNS_FIXTURE}" "${CMAKE_BINARY_DIR}/balance-fixture.md")
set_tests_properties(autoplay.balance_report PROPERTIES PASS_REGULAR_EXPRESSION
    "\\| 4 \\| 1 \\| 2 \\| 0 \\| 1 \\| 25.0 % \\|.*\\| 200.0 \\| 300.0 \\|.*\\| DB2 \\| 2 \\|.*\\| Archer \\| 1 \\|.*Most: HealthPotion \\(3\\), ManaPotion \\(1\\).*\\| 12 \\| 1 \\|.*10 of 50 hits \\(20.0 %\\).*level 12 or more \\(immune to physical hits\\): 1 of 3")
# A crash among the runs fails the soak's verdict.
add_test(NAME autoplay.soak_verdict_fails_on_a_crash
         COMMAND python3 "${CMAKE_SOURCE_DIR}/scripts/run_report.py" summary "${EH_RUNS_FIXTURE}")
set_tests_properties(autoplay.soak_verdict_fails_on_a_crash PROPERTIES WILL_FAIL TRUE)
