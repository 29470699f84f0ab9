# SPDX-License-Identifier: GPL-3.0-or-later
"""What stands on a tile face, drawn into any content box.

Both programs show the same designs: the mahjong tile draws them into a 15 x 25 box, the puzzle
tile into the squarer box above its edge. Every layout is given in fractions of the box, so the
pips and sticks keep their arrangement and grow as large as the box allows.
"""

import math

from palette import BLUE, GREEN, GREEN_DARK, GREEN_LIGHT, INK, IVORY, NAVY, ORANGE, RED
from svgkit import circle, ellipse, group, num, path, poly, rect, text

NUMERALS = "一二三四五六七八九"
HONOURS = "白發中東南西北"

# Where a kanji's ink sits relative to its baseline, in ems (measured on IPAPGothic).
KANJI_BASELINE = 0.40


class Box:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @property
    def cx(self):
        return self.x + self.w / 2

    @property
    def cy(self):
        return self.y + self.h / 2

    def top(self, fraction):
        return Box(self.x, self.y, self.w, self.h * fraction)

    def bottom(self, fraction):
        return Box(self.x, self.y + self.h * (1 - fraction), self.w, self.h * fraction)


def kanji(box, ch, fill, scale=1.0, heavy=0.0):
    """One character centred in the box, as large as the box allows. The font has no bold face, so
    `heavy` thickens the strokes with an outline of the same colour (a fraction of the size)."""
    size = min(box.w, box.h) * scale
    t = text(box.cx, box.cy + size * KANJI_BASELINE, ch, size, fill)
    if heavy:
        t = t.replace("<text ", f'<text stroke="{fill}" stroke-width="{num(size * heavy)}" stroke-linejoin="round" ', 1)
    return t


# --- characters -----------------------------------------------------------------------------

def characters(n, box):
    numeral = kanji(box.top(0.47), NUMERALS[n - 1], INK, 1.0, heavy=0.07)
    man = kanji(box.bottom(0.53), "萬", RED, 0.98, heavy=0.025)
    return [numeral, man]


# --- circles --------------------------------------------------------------------------------

# Centre of each pip in fractions of the box (after a margin of one radius), and its colour.
CIRCLE_LAYOUTS = {
    2: [(0.5, 0, GREEN), (0.5, 1, BLUE)],
    3: [(0, 0, BLUE), (0.5, 0.5, RED), (1, 1, GREEN)],
    4: [(0, 0, BLUE), (1, 0, GREEN), (0, 1, GREEN), (1, 1, BLUE)],
    5: [(0, 0, BLUE), (1, 0, GREEN), (0.5, 0.5, RED), (0, 1, GREEN), (1, 1, BLUE)],
    6: [(0, 0, GREEN), (1, 0, GREEN), (0, 0.58, RED), (1, 0.58, RED), (0, 1, RED), (1, 1, RED)],
    7: [(0, 0, GREEN), (0.5, 0.13, GREEN), (1, 0.26, GREEN),
        (0, 0.63, RED), (1, 0.63, RED), (0, 1, RED), (1, 1, RED)],
    8: [(c, r / 3, BLUE) for r in range(4) for c in (0, 1)],
    9: [(c / 2, r / 2, colour) for r, colour in enumerate((GREEN, RED, BLUE)) for c in range(3)],
}

PIP_GAP = 0.1   # free space between two pips, in radii


def place_pips(box, layout, limit):
    """The largest radius at which the pips fit the box without touching, and their centres."""

    def centres(r):
        return [(box.x + r + fx * (box.w - 2 * r), box.y + r + fy * (box.h - 2 * r)) for fx, fy, _ in layout]

    lo, hi = 0.0, min(limit, box.w / 2, box.h / 2)
    for _ in range(40):
        r = (lo + hi) / 2
        pts = centres(r)
        fits = all(math.dist(a, b) >= 2 * r * (1 + PIP_GAP / 2)
                   for i, a in enumerate(pts) for b in pts[i + 1:])
        lo, hi = (r, hi) if fits else (lo, r)
    return lo, centres(lo)


# Below this radius the ring of a pip would smear into its colour; it gets a plain eye instead.
SMALL_PIP = 2.8


def pip(cx, cy, r, colour):
    if r < SMALL_PIP:
        return circle(cx, cy, r, colour) + circle(cx, cy, r * 0.4, IVORY)
    return "".join([
        circle(cx, cy, r, colour),
        circle(cx, cy, r * 0.62, IVORY),
        circle(cx, cy, r * 0.36, colour),
    ])


def big_circle(box):
    r = min(box.w, box.h) / 2 * 0.98
    cx, cy = box.cx, box.cy
    items = [circle(cx, cy, r, BLUE), circle(cx, cy, r * 0.82, IVORY)]
    # a ring of eight petals between the outer ring and the centre
    for k in range(8):
        a = k * math.pi / 4
        items.append(circle(cx + math.cos(a) * r * 0.6, cy + math.sin(a) * r * 0.6, r * 0.15, GREEN))
    items += [circle(cx, cy, r * 0.4, RED), circle(cx, cy, r * 0.22, IVORY), circle(cx, cy, r * 0.1, RED)]
    return items


def circles(n, box):
    if n == 1:
        return big_circle(box)
    layout = CIRCLE_LAYOUTS[n]
    r, pts = place_pips(box, layout, box.w / 2)
    return [pip(x, y, r, colour) for (x, y), (_, _, colour) in zip(pts, layout)]


# --- bamboo ---------------------------------------------------------------------------------

# (column, row, tilt in degrees, red) in a grid of columns x rows cells.
BAMBOO_LAYOUTS = {
    2: (1, 2, [(0, 0, 0, False), (0, 1, 0, False)]),
    3: (2, 2, [(0.5, 0, 0, False), (0, 1, 0, False), (1, 1, 0, False)]),
    4: (2, 2, [(0, 0, 0, False), (1, 0, 0, False), (0, 1, 0, False), (1, 1, 0, False)]),
    5: (3, 2, [(0, 0, 0, False), (2, 0, 0, False), (1, 0.5, 0, True), (0, 1, 0, False), (2, 1, 0, False)]),
    6: (3, 2, [(c, r, 0, False) for r in range(2) for c in range(3)]),
    7: (3, 3, [(1, 0, 0, True)] + [(c, r, 0, False) for r in (1, 2) for c in range(3)]),
    8: (4, 2, [(0, 0, 0, False), (1, 0, 18, False), (2, 0, -18, False), (3, 0, 0, False),
               (0, 1, 0, False), (1, 1, -18, False), (2, 1, 18, False), (3, 1, 0, False)]),
    9: (3, 3, [(c, r, 0, c == 1) for r in range(3) for c in range(3)]),
}


def stick(cx, cy, length, width, tilt, red):
    body, dark = (RED, "#7e0a1c") if red else (GREEN, GREEN_DARK)
    x, y = cx - width / 2, cy - length / 2
    node = max(width * 0.45, length * 0.1)
    items = [
        rect(x, y, width, length, body, rx=width * 0.45),
        rect(x, cy - node / 2, width, node, dark),
        rect(x, y, width, node * 0.8, dark, rx=width * 0.45),
        rect(x, y + length - node * 0.8, width, node * 0.8, dark, rx=width * 0.45),
    ]
    if width >= 2.2:
        light = GREEN_LIGHT if not red else "#f08a9a"
        items.append(rect(cx - width * 0.12, y + node, width * 0.24, length - 2 * node, light))
    return group(items, transform=f"rotate({num(tilt)} {num(cx)} {num(cy)})" if tilt else None)


def bamboo(n, box):
    if n == 1:
        return bird(box)
    cols, rows, layout = BAMBOO_LAYOUTS[n]
    cw, ch = box.w / cols, box.h / rows
    length = ch * 0.86
    width = min(cw * 0.5, length * 0.3, 3.4)
    return [stick(box.x + (c + 0.5) * cw, box.y + (r + 0.5) * ch, length, width, tilt, red)
            for c, r, tilt, red in layout]


def bird(box):
    """A perching bird with a fanned tail, drawn in a 15 x 25 frame scaled into the box."""
    s = min(box.w / 15, box.h / 25)
    ox, oy = box.cx - 7.5 * s, box.cy - 12.5 * s
    items = [
        # tail feathers, fanned below the body, each ending in an eye
        path("M7 15 L3.2 22.6", stroke=GREEN_DARK, stroke_width="1.3", stroke_linecap="round"),
        path("M7.4 15.4 L7.4 23.4", stroke=GREEN_DARK, stroke_width="1.3", stroke_linecap="round"),
        path("M7.8 15 L11.6 22.6", stroke=GREEN_DARK, stroke_width="1.3", stroke_linecap="round"),
        circle(3.2, 22.6, 1.7, BLUE), circle(3.2, 22.6, 0.8, RED),
        circle(7.4, 23.2, 1.7, BLUE), circle(7.4, 23.2, 0.8, RED),
        circle(11.6, 22.6, 1.7, BLUE), circle(11.6, 22.6, 0.8, RED),
        # body, wing and head
        ellipse(7.6, 11, 3.8, 4.8, GREEN, transform="rotate(-18 7.6 11)"),
        path("M5.2 9.4 Q7.4 12.6 10.2 13.8 Q7.2 14.8 5 12.4 Z", fill=GREEN_DARK),
        circle(10, 5.2, 2.6, GREEN),
        poly([(12.2, 4.4), (14.8, 5.4), (12.2, 6.3)], ORANGE),
        circle(10.8, 4.7, 0.6, INK),
        path("M8.4 3.2 L8.2 0.8 L9.5 2.5 L10.4 0.4 L11 2.7 Z", fill=RED),
        path("M5.8 15.2 L5.2 17.6 M9.2 15.2 L9.6 17.6", stroke=ORANGE, stroke_width="0.8"),
    ]
    return [group(items, transform=f"translate({num(ox)} {num(oy)}) scale({num(s)})")]


# --- honours --------------------------------------------------------------------------------

def white_dragon(box):
    inset = min(box.w, box.h) * 0.08
    w, h = box.w - 2 * inset, box.h - 2 * inset
    line = max(1.0, min(box.w, box.h) * 0.08)
    return [
        rect(box.x + inset, box.y + inset, w, h, "none", rx=line,
             stroke=BLUE, stroke_width=num(line)),
        rect(box.x + inset + 2 * line, box.y + inset + 2 * line, w - 4 * line, h - 4 * line, "none",
             stroke=BLUE, stroke_width=num(line * 0.5)),
    ]


def honour(k, box):
    ch = HONOURS[k]
    if ch == "白":
        return white_dragon(box)
    colour = {"發": GREEN, "中": RED}.get(ch, NAVY)
    return [kanji(box, ch, colour, 1.0, heavy=0.05)]


# --- the puzzle's two extra kinds -----------------------------------------------------------

def heart(box):
    s = min(box.w, box.h) * 0.86 / 20
    ox, oy = box.cx - 10 * s, box.cy - 9.5 * s
    d = "M10 18 C4 13.5 0.5 10 0.5 6 C0.5 2.6 3 0.5 5.6 0.5 C7.6 0.5 9.2 1.7 10 3.4 " \
        "C10.8 1.7 12.4 0.5 14.4 0.5 C17 0.5 19.5 2.6 19.5 6 C19.5 10 16 13.5 10 18 Z"
    return [group([path(d, fill=RED, stroke="#7e0a1c", stroke_width="0.8"),
                   ellipse(5.6, 5.2, 2, 1.4, "#f27a8e", transform="rotate(-30 5.6 5.2)")],
                  transform=f"translate({num(ox)} {num(oy)}) scale({num(s)})")]


def star(box):
    r = min(box.w, box.h) * 0.5
    cx, cy = box.cx, box.cy + r * 0.08
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return [poly(pts, "#f5c400", stroke="#a07400", stroke_width=num(max(0.6, r * 0.07)),
                 stroke_linejoin="round")]


# --- by tile kind ---------------------------------------------------------------------------

def face(kind, box):
    """The face of tile kind 0..35 (the mahjong index, then heart and star)."""
    if kind < 27:
        suit, n = divmod(kind, 9)
        return (characters, circles, bamboo)[suit](n + 1, box)
    if kind < 34:
        return honour(kind - 27, box)
    return heart(box) if kind == 34 else star(box)
