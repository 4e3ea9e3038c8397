# Runs one scenario script headless on a fresh data directory; the test fails unless it exits 0.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${SPLURGE} --headless --data-dir ${WORK} --clock 1767225600 --script ${SCRIPT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario exited with ${status}\n--- stdout\n${out}\n--- stderr\n${err}")
endif()
