# SPDX-License-Identifier: GPL-3.0-or-later
# With the game's own computer players everywhere the figures of a seeded run stay exactly as
# recorded (all but the wall time): the stronger players are an addition that changes nothing
# when not chosen. Called with SIM, GOLDEN (the expected JSON) and ARGS (the options, ';'-separated).

execute_process(COMMAND ${SIM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zenvale-sim ${ARGS}: exit ${rc}\n${err}")
endif()
string(REGEX REPLACE "\"seconds\":[0-9.e+-]+," "" out "${out}")
file(READ ${GOLDEN} expected)
string(STRIP "${out}" out)
string(STRIP "${expected}" expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "zenvale-sim ${ARGS} changed its figures:\nnow      ${out}\nexpected ${expected}")
endif()
