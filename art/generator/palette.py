# SPDX-License-Identifier: GPL-3.0-or-later
"""The colours every picture shares."""

FELT = "#008000"          # the window background of both programs
FELT_DARK = "#004000"

IVORY = "#fbf6e6"
IVORY_LOW = "#efe5c8"
TILE_LINE = "#5a5140"     # outline of a tile
TILE_SIDE = "#cdbd94"     # the thickness seen at the right and bottom

INK = "#161616"           # numerals of the characters
RED = "#c8102e"
BLUE = "#1d4fa6"
GREEN = "#17803f"
GREEN_DARK = "#0c5427"
GREEN_LIGHT = "#6cc48a"
NAVY = "#14244a"          # winds
ORANGE = "#e07a22"
ORANGE_DARK = "#a8520e"
GREY_EDGE = "#b4b2aa"
GOLD = "#f2c230"
