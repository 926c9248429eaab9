# Runs CMD (a ;-list) and checks its exit status is EXPECT and, when given, that its error output holds
# each '|'-separated fragment of STDERR_HAS. Used as:
#   cmake -DCMD=... -DEXPECT=2 [-DSTDERR_HAS=a|b] -P expect_exit.cmake
execute_process(COMMAND ${CMD} RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(NOT "${status}" STREQUAL "${EXPECT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT}\n${err}")
endif()
if(STDERR_HAS)
  string(REPLACE "|" ";" fragments "${STDERR_HAS}")
  foreach(fragment IN LISTS fragments)
    string(FIND "${err}" "${fragment}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "standard error lacks '${fragment}':\n${err}")
    endif()
  endforeach()
endif()
