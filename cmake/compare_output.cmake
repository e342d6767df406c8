# Runs a program and fails unless its standard output equals a file's text.
# A build date in the output ("Dec  6 2026")
# reads as <date>. With PRETTY_JSON, the output is JSON, compared as Python's
# json.tool lays it out; with REGENERATE, a failure says that command, which
# writes the expected file anew.
# -DCOMMAND=<program;args...> -DEXPECTED=<file>
# -DACTUAL=<file to keep the output in when it differs> [-DPRETTY_JSON=ON] [-DREGENERATE=<text>]
# A script run with -P has the policies of the CMake the project asks for.
cmake_minimum_required(VERSION 3.25)
if(PRETTY_JSON)
  execute_process(COMMAND ${COMMAND} COMMAND python3 -m json.tool --indent 2
                  OUTPUT_VARIABLE output RESULT_VARIABLE status)
else()
  execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output RESULT_VARIABLE status)
endif()
string(REGEX REPLACE "[A-Z][a-z][a-z] [ 1-3][0-9] [12][0-9][0-9][0-9]" "<date>" output "${output}")
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
  file(WRITE "${ACTUAL}" "${output}")
  set(advice "")
  if(DEFINED REGENERATE)
    set(advice "\nIf the change is meant, write the expected file anew, from the checkout's root:\n  ${REGENERATE}")
  endif()
  message(FATAL_ERROR "output differs from ${EXPECTED} (exit status ${status}); see ${ACTUAL}${advice}")
endif()
