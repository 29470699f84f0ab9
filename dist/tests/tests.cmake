# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed tree, run by `make test`: the build is installed into a folder of the
# build tree, which the other checks then read as a package manager and a desktop would.
set(INSTALL_TEST_ROOT ${PROJECT_BINARY_DIR}/install-test)
set(INSTALL_TEST_PREFIX ${INSTALL_TEST_ROOT}/usr)

add_test(NAME install_tree
         COMMAND sh ${DIST_SOURCE}/tests/install_tree.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                 ${INSTALL_TEST_ROOT} ${DIST_SOURCE}/tests/installed_files.txt ${ZENVALE_HELP_FILES})
set_tests_properties(install_tree PROPERTIES FIXTURES_SETUP installed_tree)

add_test(NAME install_desktop_metadata
         COMMAND sh ${DIST_SOURCE}/tests/desktop_metadata.sh ${INSTALL_TEST_ROOT})
add_test(NAME install_calc_answers
         COMMAND sh ${DIST_SOURCE}/tests/installed_calc.sh ${INSTALL_TEST_PREFIX}/bin/zenvale-calc)
add_test(NAME install_command_lines
         COMMAND sh ${DIST_SOURCE}/tests/command_lines.sh ${INSTALL_TEST_PREFIX})
set_tests_properties(install_desktop_metadata install_calc_answers install_command_lines
                     PROPERTIES FIXTURES_REQUIRED installed_tree)
