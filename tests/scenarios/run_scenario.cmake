# Runs one scenario script headless on a fresh data directory; the test fails unless every run exits
# 0. A first line "# args: ..." gives the runner more arguments (such as --size WxH, or a --clock that
# replaces the default one). Lines that start with "#!" (comments to the script itself) set the runs
# up further:
#   #!env NAME=VALUE    an environment variable of the game
#   #!restart           the lines after it run in a new process on the same data directory
# Each run plays its own lines from a copy of the script in which the other runs' lines are blank
# comments, so messages still name the script's own line numbers.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK} ${WORK}-runs)
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(args "")
list(GET lines 0 first)
if(first MATCHES "^# args: (.*)$")
  separate_arguments(args UNIX_COMMAND "${CMAKE_MATCH_1}")
endif()
set(part 0)
set(owners "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#!env ([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  elseif(line STREQUAL "#!restart")
    math(EXPR part "${part} + 1")
  endif()
  list(APPEND owners ${part})
endforeach()

get_filename_component(name ${SCRIPT} NAME)
foreach(run RANGE ${part})
  set(script ${SCRIPT})
  if(part GREATER 0)
    set(content "")
    set(index 0)
    foreach(line IN LISTS lines)
      list(GET owners ${index} owner)
      if(owner EQUAL run)
        string(APPEND content "${line}\n")
      else()
        string(APPEND content "#\n")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    set(script ${WORK}-runs/${run}/${name})
    file(WRITE ${script} "${content}")
  endif()
  execute_process(
    COMMAND ${SPLURGE} --headless --data-dir ${WORK} --clock 1767225600 ${args} --script ${script}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "scenario run ${run} exited with ${status}\n--- stdout\n${out}\n--- stderr\n${err}")
  endif()
endforeach()
