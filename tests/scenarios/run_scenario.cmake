# Runs one scenario script headless on a fresh data directory; the test fails unless it exits 0.
# A first line "# args: ..." gives the runner more arguments (such as --size WxH).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(args "")
if(first MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
execute_process(
  COMMAND ${SPLURGE} --headless --data-dir ${WORK} --clock 1767225600 ${args} --script ${SCRIPT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario exited with ${status}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
