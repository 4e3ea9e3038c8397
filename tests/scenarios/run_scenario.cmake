# Runs one scenario script headless on a fresh data directory; the test fails unless every run exits
# 0. Lines that start with "#!" (comments to the script itself) set the runs up:
#   #!args ARG...       more command-line arguments (a later --clock replaces the default one)
#   #!env NAME=VALUE    an environment variable of the game
#   #!restart           the lines after it run in a new process on the same data directory
# Each run plays its own lines from a copy of the script in which the other runs' lines are blank
# comments, so messages still name the script's own line numbers.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK} ${WORK}-runs)
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(args "")
set(part 0)
set(owners "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#!args (.*)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${more})
  elseif(line MATCHES "^#!env ([A-Za-z_][A-Za-z0-9_]*)=(.*)$")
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
