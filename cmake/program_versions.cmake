# SPDX-License-Identifier: GPL-3.0-or-later
# The versions the programs print for --version and the package carries. Zenvale's is the
# project's; Tessaro keeps its own numbering. Included after the programs' folders, so the
# version reaches exactly the files that print it.
set(ZENVALE_VERSION ${PROJECT_VERSION})
set(TESSARO_VERSION 1.50)

# program_version(<target> <source file> <MACRO> <version>): <MACRO> is the version text in that
# one source file of the target.
function(program_version target source macro version)
  set_property(SOURCE ${source} TARGET_DIRECTORY ${target}
               APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="${version}")
endfunction()

program_version(zenvale_ui   ${PROJECT_SOURCE_DIR}/mahjong/ui/command_line.cpp      ZENVALE_VERSION ${ZENVALE_VERSION})
program_version(zenvale-calc ${PROJECT_SOURCE_DIR}/tools/zenvale-calc/main.cpp      ZENVALE_VERSION ${ZENVALE_VERSION})
program_version(zenvale-sim  ${PROJECT_SOURCE_DIR}/tools/zenvale-sim/main.cpp       ZENVALE_VERSION ${ZENVALE_VERSION})
program_version(tessaro      ${PROJECT_SOURCE_DIR}/linkpuzzle/app/main.cpp          TESSARO_VERSION ${TESSARO_VERSION})
program_version(tessaro-cli  ${PROJECT_SOURCE_DIR}/tools/tessaro-cli/main.cpp       TESSARO_VERSION ${TESSARO_VERSION})
