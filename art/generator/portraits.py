# SPDX-License-Identifier: GPL-3.0-or-later
"""Friendly portraits of the three computer opponents, 48 x 48 each.

2 Orvena: an older lady with a silver bun, round glasses and a plum shawl.
3 Lusvenna: long auburn hair, a teal dress and gold earrings.
4 Pimmra: a cheerful youngster with two dark hair buns, a wide grin and freckles.
"""

from svgkit import circle, document, ellipse, group, linear_gradient, path, rect

SIZE = 48


class Look:
    def __init__(self, **kw):
        self.__dict__.update(kw)


ORVENA = Look(background=("#dfe8f7", "#a9bfe6"), skin="#f2d3b8", skin_shade="#dcb394",
              hair="#dfe2e8", hair_shade="#a7adb8", clothes="#7b4a9c", clothes_light="#a678c4")
LUSVENNA = Look(background=("#fde6cf", "#f2b98a"), skin="#f7dcc6", skin_shade="#e2bba0",
                hair="#b4462a", hair_shade="#82301a", clothes="#1f8a86", clothes_light="#4fb8b2")
PIMMRA = Look(background=("#dcf5e0", "#9ed9aa"), skin="#e9bd94", skin_shade="#cf9c72",
              hair="#2b2230", hair_shade="#15101a", clothes="#f2bf2a", clothes_light="#fbdc72")

EYE = "#2a1a12"
MOUTH = "#9a3a36"
CHEEK = "#f08a8a"


def background(look):
    return [
        rect(0, 0, SIZE, SIZE, "url(#bg)", rx=7),
        rect(0.5, 0.5, SIZE - 1, SIZE - 1, "none", rx=6.5, stroke="#ffffff", stroke_width="1",
             stroke_opacity="0.8"),
    ]


def body(look):
    return [
        path("M5 48 C6 38.5 14 34 24 34 C34 34 42 38.5 43 48 Z", fill=look.clothes),
        rect(20.5, 27, 7, 9, look.skin_shade, rx=2),
        path("M18.5 34.5 L24 40 L29.5 34.5", stroke=look.clothes_light, stroke_width="2",
             stroke_linejoin="round"),
    ]


def head(look):
    return [
        ellipse(14.8, 22.5, 1.8, 2.6, look.skin_shade),
        ellipse(33.2, 22.5, 1.8, 2.6, look.skin_shade),
        ellipse(24, 20.5, 9.3, 10.8, look.skin),
    ]


def features(look, grin=False):
    items = [
        ellipse(20.2, 21.3, 1.15, 1.45, EYE),
        ellipse(27.8, 21.3, 1.15, 1.45, EYE),
        circle(20.6, 20.8, 0.4, "#ffffff"),
        circle(28.2, 20.8, 0.4, "#ffffff"),
        path("M18.4 18.2 Q20.2 17.2 22 18", stroke=look.hair_shade, stroke_width="0.9",
             stroke_linecap="round"),
        path("M26 18 Q27.8 17.2 29.6 18.2", stroke=look.hair_shade, stroke_width="0.9",
             stroke_linecap="round"),
        path("M24 22.5 Q24.9 24.6 23.6 25", stroke=look.skin_shade, stroke_width="0.9",
             stroke_linecap="round"),
        circle(17.6, 25.2, 2, CHEEK, fill_opacity="0.45"),
        circle(30.4, 25.2, 2, CHEEK, fill_opacity="0.45"),
    ]
    if grin:
        items += [path("M20 26.3 Q24 31.6 28 26.3 Z", fill=MOUTH),
                  path("M21.3 26.6 L26.7 26.6 L26.3 27.5 L21.7 27.5 Z", fill="#ffffff"),
                  ellipse(24, 29.1, 1.8, 0.9, "#e0706c")]
    else:
        items.append(path("M20.6 26.6 Q24 29.6 27.4 26.6", stroke=MOUTH, stroke_width="1.1",
                          stroke_linecap="round"))
    return items


def orvena():
    look = ORVENA
    items = background(look) + body(look) + [
        # shawl folded over the shoulders
        path("M5 48 C6 40 12 36 18 35.5 L24 43 L30 35.5 C36 36 42 40 43 48 Z", fill="#5e3480"),
        path("M18 35.5 L24 43 L30 35.5", stroke="#c9a2e0", stroke_width="1", stroke_linejoin="round"),
        circle(24, 43.5, 1.6, "#e8c14a"),
        # the bun behind the head
        circle(24, 8.3, 5, look.hair_shade),
        circle(24, 7.8, 4.3, look.hair),
    ] + head(look) + [
        path("M14.6 21 C13.8 12 18.5 9.2 24 9.2 C29.5 9.2 34.2 12 33.4 21 "
             "C32 16.2 28.6 14 24.4 14.6 C20.6 14.2 16.6 16 14.6 21 Z", fill=look.hair),
        path("M24.4 14.6 C21.5 13.4 19 11.6 18.4 10.8", stroke=look.hair_shade, stroke_width="0.7"),
    ] + features(look) + [
        # round glasses over the eyes
        circle(20.2, 21.3, 3.1, "none", stroke="#7a5230", stroke_width="0.8"),
        circle(27.8, 21.3, 3.1, "none", stroke="#7a5230", stroke_width="0.8"),
        path("M23.3 21 Q24 20.3 24.7 21", stroke="#7a5230", stroke_width="0.8"),
        # smile lines
        path("M16.8 27.8 Q17.6 28.8 18.6 29", stroke=look.skin_shade, stroke_width="0.6"),
        path("M31.2 27.8 Q30.4 28.8 29.4 29", stroke=look.skin_shade, stroke_width="0.6"),
    ]
    return look, items


def lusvenna():
    look = LUSVENNA
    items = background(look) + [
        # long hair falling behind the shoulders
        path("M12.6 22 C11.4 9.5 18 6 24 6 C30 6 36.6 9.5 35.4 22 C35.4 30 37.6 36.5 39.6 41.5 "
             "C34.6 43.5 31 40.5 30.4 36 L17.6 36 C17 40.5 13.4 43.5 8.4 41.5 "
             "C10.4 36.5 12.6 30 12.6 22 Z", fill=look.hair),
    ] + body(look) + head(look) + [
        # a side-swept fringe
        path("M14.4 20 C14.2 12.4 18.6 9.4 24.6 9.6 C30 9.8 33.8 12.8 33.6 20 "
             "C32.4 16.6 30.2 14.6 27.4 14.2 C24 15.6 19 17 14.4 20 Z", fill=look.hair),
        path("M27.4 14.2 C25 12.4 22 11.6 19 12", stroke=look.hair_shade, stroke_width="0.7"),
        path("M13.6 24 C13.6 30 12.2 35 10.6 39", stroke=look.hair_shade, stroke_width="0.8"),
        path("M34.4 24 C34.4 30 35.8 35 37.4 39", stroke=look.hair_shade, stroke_width="0.8"),
        circle(14.8, 26.2, 1.2, "#f2c230"),
        circle(33.2, 26.2, 1.2, "#f2c230"),
    ] + features(look) + [
        path("M18.6 19.8 L18 19.2 M29.4 19.8 L30 19.2", stroke=EYE, stroke_width="0.6"),
    ]
    return look, items


def pimmra():
    look = PIMMRA
    items = background(look) + body(look) + [
        path("M19 34.6 Q24 37.6 29 34.6", stroke="#ffffff", stroke_width="1.4"),
        # two buns on top
        circle(15.2, 10.4, 4.6, look.hair),
        circle(32.8, 10.4, 4.6, look.hair),
        circle(15.2, 10.4, 2.2, "none", stroke=look.hair_shade, stroke_width="0.7"),
        circle(32.8, 10.4, 2.2, "none", stroke=look.hair_shade, stroke_width="0.7"),
    ] + head(look) + [
        # straight bangs
        path("M14.6 21 C14 12.8 18.4 10.2 24 10.2 C29.6 10.2 34 12.8 33.4 21 L32.8 16.4 "
             "L15.2 16.4 Z", fill=look.hair),
        path("M19 16.4 L19.6 13.4 M24 16.4 L24 12.6 M29 16.4 L28.4 13.4", stroke=look.hair_shade,
             stroke_width="0.6"),
        circle(15.2, 14.2, 1.3, "#e2455a"),
        circle(32.8, 14.2, 1.3, "#e2455a"),
    ] + features(look, grin=True) + [
        circle(17.4, 23.6, 0.35, "#a0603a"), circle(18.6, 24.4, 0.35, "#a0603a"),
        circle(16.9, 24.9, 0.35, "#a0603a"),
        circle(30.6, 23.6, 0.35, "#a0603a"), circle(29.4, 24.4, 0.35, "#a0603a"),
        circle(31.1, 24.9, 0.35, "#a0603a"),
    ]
    return look, items


def portrait(draw):
    look, items = draw()
    top, bottom = look.background
    defs = [linear_gradient("bg", [(0, top), (1, bottom)])]
    return document(SIZE, SIZE, defs, [group(items)])


def all_portraits():
    """Opponent number -> SVG."""
    return {2: portrait(orvena), 3: portrait(lusvenna), 4: portrait(pimmra)}
