# Runs check_include_order.cmake on two small trees: fixtures/good must pass, and
# fixtures/bad must fail with exactly the lines of fixtures/bad.expected.

cmake_minimum_required(VERSION 3.20)

set(_here "${CMAKE_CURRENT_LIST_DIR}")
set(_check "${_here}/check_include_order.cmake")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -DROOT=${_here}/fixtures/good -P "${_check}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the good tree was rejected:\n${_out}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -DROOT=${_here}/fixtures/bad -P "${_check}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(_rc EQUAL 0)
  message(FATAL_ERROR "the bad tree was accepted:\n${_out}")
endif()
string(REGEX MATCHALL "src/[^\n]*" _reported "${_out}")
file(STRINGS "${_here}/fixtures/bad.expected" _expected)
if(NOT _reported STREQUAL _expected)
  string(REPLACE ";" "\n" _reported "${_reported}")
  string(REPLACE ";" "\n" _expected "${_expected}")
  message(FATAL_ERROR "the bad tree's report differs.\nexpected:\n${_expected}\n"
                      "reported:\n${_reported}\nfull output:\n${_out}")
endif()
message("the check accepts the good tree and reports each bad include of the bad one")
