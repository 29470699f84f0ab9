# SPDX-License-Identifier: GPL-3.0-or-later
# Installation with the usual Linux layout (GNUInstallDirs): the two games and the three tools,
# Zenvale's help files, a menu entry, icons and AppStream metadata per game, manual pages.
# `make install PREFIX=...` and `make package` (cmake/package.cmake) both use these rules.
include(GNUInstallDirs)

set(DIST_SOURCE ${PROJECT_SOURCE_DIR}/dist)
set(DIST_BUILD ${PROJECT_BINARY_DIR}/dist)
set(DIST_SCREENSHOT_URL "https://zenvale.example.org/screenshots" CACHE STRING
    "Web folder that serves the PNG files of dist/screenshots/, as named in the AppStream files")

# An installed Zenvale finds its help files in <program folder>/../share/zenvale, and by them knows
# it is installed (mahjong/records/program_folders.h): its record then goes to the per-user folder.
set(ZENVALE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zenvale)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "Zenvale looks for its help files in <program folder>/../share/zenvale; "
                  "with bindir ${CMAKE_INSTALL_BINDIR} and datadir ${CMAKE_INSTALL_DATADIR} it will not find them.")
endif()

install(TARGETS zenvale tessaro zenvale-calc zenvale-sim tessaro-cli
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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

  configure_file(${DIST_SOURCE}/${id}.metainfo.xml.in ${DIST_BUILD}/${id}.metainfo.xml @ONLY)
  install(FILES ${DIST_BUILD}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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

add_custom_target(dist_files ALL DEPENDS ${DIST_GENERATED_FILES})

include(${DIST_SOURCE}/tests/tests.cmake)
