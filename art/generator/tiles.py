# SPDX-License-Identifier: GPL-3.0-or-later
"""Tile bodies: the upright mahjong tile (20 x 30) and the puzzle tile with its edge (20 x 30)."""

from palette import (GREY_EDGE, IVORY, IVORY_LOW, ORANGE, ORANGE_DARK, TILE_LINE, TILE_SIDE)
from svgkit import group, linear_gradient, path, rect
from tileface import Box, face

MAHJONG_SIZE = (20, 30)
MAHJONG_BOX = Box(2, 2, 15, 25)

# The puzzle tile: the face fills the upper three quarters, the lower quarter is the tile's edge
# (a grey band over an orange band). The row below covers the edge while its tile stands.
PUZZLE_SIZE = (20, 30)
PUZZLE_FACE_BOTTOM = 22.5
PUZZLE_BOX = Box(1.8, 1.7, 16.4, 19.6)

IVORY_GRADIENT = linear_gradient("ivory", [(0, IVORY), (1, IVORY_LOW)])
BACK_GRADIENT = linear_gradient("back", [(0, "#f29a45"), (1, ORANGE)])


def mahjong_body():
    return [
        rect(0, 0, 20, 30, TILE_LINE, rx=2.5),
        rect(1, 1, 18, 28, TILE_SIDE, rx=1.8),
        rect(1, 1, 17, 27, "url(#ivory)", rx=1.6),
    ]


def mahjong_face(kind):
    """Defs and items of the upright face of TileIndex `kind`."""
    return [IVORY_GRADIENT], mahjong_body() + face(kind, MAHJONG_BOX)


def mahjong_back():
    return [BACK_GRADIENT], [
        rect(0, 0, 20, 30, TILE_LINE, rx=2.5),
        rect(1, 1, 18, 28, ORANGE_DARK, rx=1.8),
        rect(1, 1, 17, 27, "url(#back)", rx=1.6),
        rect(3.5, 3.5, 12, 22, "none", rx=1.2, stroke=ORANGE_DARK, stroke_width="1"),
        path("M9.5 10 L13 14.5 L9.5 19 L6 14.5 Z", fill=ORANGE_DARK),
    ]


def puzzle_body():
    b = PUZZLE_FACE_BOTTOM
    return [
        rect(0, 0, 20, 30, TILE_LINE, rx=2),
        rect(1, b, 18, 3.5, GREY_EDGE),
        rect(1, b + 3.5, 18, 30 - b - 4.5, ORANGE, rx=1),
        rect(1, 1, 18, b - 1.6, "url(#ivory)", rx=1.6),
    ]


def puzzle_face(kind):
    return [IVORY_GRADIENT], puzzle_body() + face(kind, PUZZLE_BOX)


def puzzle_back():
    b = PUZZLE_FACE_BOTTOM
    return [BACK_GRADIENT], [
        rect(0, 0, 20, 30, TILE_LINE, rx=2),
        rect(1, b, 18, 3.5, GREY_EDGE),
        rect(1, b + 3.5, 18, 30 - b - 4.5, ORANGE_DARK, rx=1),
        rect(1, 1, 18, b - 1.6, "url(#back)", rx=1.6),
        rect(3.5, 3.5, 13, b - 6.6, "none", rx=1.2, stroke=ORANGE_DARK, stroke_width="1"),
        path(f"M10 6.5 L13.5 {b / 2} L10 {b - 6.5} L6.5 {b / 2} Z", fill=ORANGE_DARK),
    ]


def placed(defs_items, x, y, scale=1.0, rotate=0):
    """A tile drawing moved into a larger picture."""
    _, items = defs_items
    t = f"translate({x} {y})"
    if rotate:
        t += f" rotate({rotate})"
    if scale != 1.0:
        t += f" scale({scale})"
    return group(items, transform=t)
