# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: one Debian package, zenvale, with both games and the three tools, installed
# under /usr. Its library dependencies are read from the programs (dpkg-shlibdeps); the Japanese
# font every window uses is named here. The desktop, icon and manual page caches are renewed by
# the triggers of their own packages, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zenvale)
set(CPACK_PACKAGE_VERSION ${ZENVALE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zenvale and Tessaro developers")
set(CPACK_PACKAGE_CONTACT "${PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "riichi mahjong and tile-link solitaire games")
# The long description: CPack puts the summary first and indents these lines as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION
"Zenvale is four-player Japanese riichi mahjong: one player against three
computer players, a half-game from East 1 to South 4, with every call,
riichi, full scoring, standings and a personal record.

Tessaro is a tile-link solitaire: remove pairs of equal tiles joined by at
most three straight lines, against a ten-minute clock.

The package also holds the command-line tools zenvale-calc (hand analysis
and scoring as JSON lines), zenvale-sim (headless half-games) and
tessaro-cli (the puzzle model as JSON lines).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Control files and folders with the modes Debian's tools give them (644 and 755), whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# Qt's own buttons and file dialogs in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
