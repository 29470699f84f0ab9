# SPDX-License-Identifier: GPL-3.0-or-later
# Runs zenvale-calc on INPUT and compares its output with EXPECTED line by line.
execute_process(COMMAND ${CALC} INPUT_FILE ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zenvale-calc exited with ${rc}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/zenvale-calc-actual.jsonl "${out}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output in zenvale-calc-actual.jsonl:\n${out}")
endif()
