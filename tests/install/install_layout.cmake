# Installs the build into a fresh prefix and plays the game from there: bin/splurge finds
# lib/liblogger.so and share/splurge/assets by itself. Then, with the library taken away, the game
# still plays, logging the missing library once; without lib/libsplurge-window.so, asking for a
# window fails with a message while headless play goes on.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()
file(WRITE ${WORK}/script.txt "wait 3\nquit\n")
unset(ENV{SPLURGE_ASSETS_DIR})

function(play data)
  execute_process(COMMAND ${WORK}/prefix/bin/splurge --headless --data-dir ${data} --clock 1767225600
                          --script ${WORK}/script.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed game exited with ${status}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
  file(READ ${data}/analytics.jsonl analytics)
  set(analytics "${analytics}" PARENT_SCOPE)
endfunction()

play(${WORK}/data)
if(NOT analytics MATCHES "\"fn\":\"logger_onStart\"" OR err MATCHES "ERROR")
  message(FATAL_ERROR "the installed game did not report through lib/liblogger.so\n${analytics}\n${err}")
endif()

file(REMOVE ${WORK}/prefix/lib/liblogger.so)
play(${WORK}/data-without-library)
string(REGEX MATCHALL "ERROR analytics library liblogger.so not loaded" missing "${err}")
list(LENGTH missing count)
if(NOT count EQUAL 1 OR analytics MATCHES "logger_")
  message(FATAL_ERROR "without the library: ${count} error lines, analytics:\n${analytics}\n${err}")
endif()

file(REMOVE ${WORK}/prefix/lib/libsplurge-window.so)
execute_process(COMMAND ${WORK}/prefix/bin/splurge --data-dir ${WORK}/data-without-window --clock 1767225600
                        --script ${WORK}/script.txt
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT err MATCHES "cannot open the game's window module")
  message(FATAL_ERROR "without the window module the window run exited with ${status}\n${err}")
endif()
play(${WORK}/data-without-window)
