# SPDX-License-Identifier: GPL-3.0-or-later
# Installation with the usual Linux layout (GNUInstallDirs): the two games and the three tools,
# Zenvale's help files, a menu entry, icons and AppStream metadata per game, manual pages.
# `make install PREFIX=...` and `make package` (cmake/package.cmake) both use these rules.
include(GNUInstallDirs)
# Folders made by the install are readable by all, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(DIST_SOURCE ${PROJECT_SOURCE_DIR}/dist)
set(DIST_BUILD ${PROJECT_BINARY_DIR}/dist)
# Who answers for the package: the Maintainer of the Debian package, the signature of its changelog.
set(PACKAGE_CONTACT "The Zenvale and Tessaro developers <zenvale@example.org>")

# The games go where Debian keeps games, <prefix>/games; the tools stay in <prefix>/bin.
set(INSTALL_GAMESDIR games CACHE STRING "Folder under the prefix for the two games")

# An installed Zenvale finds its help files in <program folder>/../share/zenvale, and by them knows
# it is installed (mahjong/records/program_folders.h): its record then goes to the per-user folder.
set(ZENVALE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zenvale)
if(NOT INSTALL_GAMESDIR MATCHES "^[^/]+$" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "Zenvale looks for its help files in <program folder>/../share/zenvale; "
                  "with the games in ${INSTALL_GAMESDIR} and datadir ${CMAKE_INSTALL_DATADIR} it will not find them.")
endif()

install(TARGETS zenvale tessaro RUNTIME DESTINATION ${INSTALL_GAMESDIR})
install(TARGETS zenvale-calc zenvale-sim tessaro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package) keeps no compiler notes either, as Debian's tools strip.
set(DIST_PROGRAMS ${INSTALL_GAMESDIR}/zenvale ${INSTALL_GAMESDIR}/tessaro ${CMAKE_INSTALL_BINDIR}/zenvale-calc
    ${CMAKE_INSTALL_BINDIR}/zenvale-sim ${CMAKE_INSTALL_BINDIR}/tessaro-cli)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${DIST_PROGRAMS})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# Every help file of the source tree (the list is renewed when one is added).
file(GLOB ZENVALE_HELP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/mahjong/ui/help/*.hlp)
if(ZENVALE_HELP_FILES)
  install(FILES ${ZENVALE_HELP_FILES} DESTINATION ${ZENVALE_DATA_DIR})
endif()

# Fixed-size icons are drawn from the SVG at build time by our own small Qt tool.
add_executable(render_icon ${DIST_SOURCE}/icon_render/main.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(DIST_ICON_SIZES 16 32 48 64 128 256)

set(DIST_GENERATED_FILES)
foreach(game Zenvale Tessaro)
  string(TOLOWER ${game} name)
  set(id org.zenvale.${game})
  set(svg ${PROJECT_SOURCE_DIR}/art/${name}-icon.svg)

  install(FILES ${DIST_SOURCE}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  install(FILES ${DIST_SOURCE}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
  foreach(size ${DIST_ICON_SIZES})
    set(folder ${DIST_BUILD}/icons/${size}x${size})
    add_custom_command(OUTPUT ${folder}/${id}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      # The tool is a Qt program like any other; under the sanitizers its libraries' leaks are not ours.
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:render_icon> ${svg} ${size} ${folder}/${id}.png
      DEPENDS render_icon ${svg}
      COMMENT "Icon ${id} ${size}x${size}"
      VERBATIM)
    list(APPEND DIST_GENERATED_FILES ${folder}/${id}.png)
    install(FILES ${folder}/${id}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()

# Manual pages, compressed as Debian keeps them (no name or time stamp in the gzip header).
set(DIST_MAN_PAGES zenvale-calc.1 zenvale-sim.1 tessaro-cli.1 zenvale.6 tessaro.6)
foreach(page ${DIST_MAN_PAGES})
  string(REGEX MATCH "[0-9]$" section ${page})
  set(plain ${DIST_BUILD}/man/${page})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${DIST_SOURCE}/man/${page} ${plain}
    COMMAND gzip -9nf ${plain}
    DEPENDS ${DIST_SOURCE}/man/${page}
    VERBATIM)
  list(APPEND DIST_GENERATED_FILES ${plain}.gz)
  install(FILES ${plain}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The package's documents, in Debian's place for them: the copyright file (machine-readable
# format) and the changelog, made from CHANGELOG.md in the Debian changelog form and compressed.
set(DIST_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zenvale)
install(FILES ${DIST_SOURCE}/copyright DESTINATION ${DIST_DOC_DIR})
install(FILES ${DIST_SOURCE}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME zenvale)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(changelog ${DIST_BUILD}/doc/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_BUILD}/doc
  COMMAND Python3::Interpreter ${DIST_SOURCE}/debian_changelog.py
          ${PROJECT_SOURCE_DIR}/CHANGELOG.md zenvale ${PACKAGE_CONTACT} ${changelog}
  COMMAND gzip -9nf ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${DIST_SOURCE}/debian_changelog.py
  COMMENT "Changelog of the package"
  VERBATIM)
list(APPEND DIST_GENERATED_FILES ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${DIST_DOC_DIR})

add_custom_target(dist_files ALL DEPENDS ${DIST_GENERATED_FILES})

include(${DIST_SOURCE}/tests/tests.cmake)
