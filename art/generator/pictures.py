# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures around the tiles: title, opponents' faces and the two program icons."""

import portraits
import tiles
from palette import FELT_DARK, GOLD, RED
from svgkit import (SERIF_FONT, circle, document, group, linear_gradient, path, radial_gradient,
                    rect, text)

FELT_GRADIENT = radial_gradient("felt", [(0, "#1fa043"), (0.7, "#0b7d27"), (1, "#035e16")],
                                cx=0.5, cy=0.45, r=0.75)
GOLD_GRADIENT = linear_gradient("gold", [(0, "#fff1a8"), (0.45, GOLD), (1, "#b8860b")])


def title():
    """265 x 132: five tiles fanned on a felt cloth beside the name."""
    defs = [tiles.IVORY_GRADIENT, FELT_GRADIENT, GOLD_GRADIENT]
    items = [
        rect(0, 0, 265, 132, "url(#felt)", rx=10),
        rect(3.5, 3.5, 258, 125, "none", rx=8, stroke="url(#gold)", stroke_width="1.5"),
        rect(6.5, 6.5, 252, 119, "none", rx=6, stroke=FELT_DARK, stroke_width="0.8"),
    ]
    # The fan: each tile turns about a point below the cloth, like a hand spread on the table.
    fan = [30, 9, 22, 4, 29]
    radius, scale = 110, 1.42
    pivot_x, pivot_y = 63, 68 + radius
    for i, kind in enumerate(fan):
        angle = -19 + 9.5 * i
        tile = tiles.placed(tiles.mahjong_face(kind), -10 * scale, -15 * scale, scale)
        shadow = rect(-10 * scale + 1.8, -15 * scale + 1.8, 20 * scale, 30 * scale, "#000",
                      rx=4, fill_opacity="0.25")
        items.append(group([shadow, tile],
                           transform=f"rotate({angle} {pivot_x} {pivot_y}) translate({pivot_x} {pivot_y - radius})"))
    name_x, name_y = 194, 72
    items += [
        text(name_x + 1.6, name_y + 1.8, "Zenvale", 28, "#013d0c", family=SERIF_FONT, weight="bold",
             style="italic"),
        text(name_x, name_y, "Zenvale", 28, "url(#gold)", family=SERIF_FONT, weight="bold", style="italic"),
        path(f"M{name_x - 52} {name_y + 14} L{name_x - 6} {name_y + 14} M{name_x + 6} {name_y + 14} "
             f"L{name_x + 52} {name_y + 14}", stroke="url(#gold)", stroke_width="1.2"),
        path(f"M{name_x} {name_y + 10} L{name_x + 4} {name_y + 14} L{name_x} {name_y + 18} "
             f"L{name_x - 4} {name_y + 14} Z", fill=RED),
        circle(name_x - 56, name_y + 14, 1.6, GOLD),
        circle(name_x + 56, name_y + 14, 1.6, GOLD),
    ]
    return document(265, 132, defs, items)


def zenvale_icon():
    """64 x 64: the east wind leaning behind the red dragon on felt."""
    defs = [tiles.IVORY_GRADIENT, FELT_GRADIENT, GOLD_GRADIENT]
    items = [
        rect(1, 1, 62, 62, "url(#felt)", rx=12),
        rect(2.5, 2.5, 59, 59, "none", rx=10.5, stroke="url(#gold)", stroke_width="2"),
        group([rect(1.5, 1.5, 20, 30, "#000", rx=2.5, fill_opacity="0.3"),
               tiles.placed(tiles.mahjong_face(30), 0, 0)],
              transform="translate(9 15) rotate(-14) scale(1.45)"),
        group([rect(1.5, 1.5, 20, 30, "#000", rx=2.5, fill_opacity="0.3"),
               tiles.placed(tiles.mahjong_face(29), 0, 0)],
              transform="translate(29 8) rotate(9) scale(1.45)"),
    ]
    return document(64, 64, defs, items)


def tessaro_icon():
    """64 x 64: two star tiles joined by a red link of two segments."""
    defs = [tiles.IVORY_GRADIENT, FELT_GRADIENT, GOLD_GRADIENT]
    items = [
        rect(1, 1, 62, 62, "url(#felt)", rx=12),
        rect(2.5, 2.5, 59, 59, "none", rx=10.5, stroke="url(#gold)", stroke_width="2"),
        tiles.placed(tiles.puzzle_face(35), 6, 5, 1.15),
        tiles.placed(tiles.puzzle_face(35), 35, 25, 1.15),
        path("M29 17 L46.5 17 L46.5 25", stroke=RED, stroke_width="3.2", stroke_linecap="round",
             stroke_linejoin="round"),
    ]
    return document(64, 64, defs, items)


def all_pictures():
    out = {
        "title.svg": title(),
        "zenvale-icon.svg": zenvale_icon(),
        "tessaro-icon.svg": tessaro_icon(),
    }
    for number, svg in portraits.all_portraits().items():
        out[f"faces/{number}.svg"] = svg
    return out
