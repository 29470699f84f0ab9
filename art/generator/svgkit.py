# SPDX-License-Identifier: GPL-3.0-or-later
"""Small helpers for writing SVG by hand: number formatting, elements, documents."""

from xml.sax.saxutils import escape

KANJI_FONT = "IPAPGothic, IPAGothic, sans-serif"
# Qt 6.4 reads a font-family attribute as one family name, not as a list; a list only works through
# the system's fallback (which does give the IPA kanji above). The Latin title name needs its face
# named alone.
SERIF_FONT = "DejaVu Serif"


def num(v):
    """A coordinate with at most two decimals and no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def rect(x, y, w, h, fill, rx=None, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=None if rx is None else float(rx), fill=fill, **kw)


def circle(cx, cy, r, fill, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)


def path(d, fill="none", **kw):
    return el("path", d=d, fill=fill, **kw)


def poly(points, fill, **kw):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return el("polygon", points=pts, fill=fill, **kw)


def text(x, y, s, size, fill, family=KANJI_FONT, weight=None, anchor="middle", style=None):
    a = attrs(x=float(x), y=float(y), font_family=family, font_size=float(size),
              font_weight=weight, font_style=style, text_anchor=anchor, fill=fill)
    return f"<text {a}>{escape(s)}</text>"


def group(items, transform=None, **kw):
    inner = "".join(items)
    a = attrs(transform=transform, **kw)
    return f"<g {a}>{inner}</g>" if a else f"<g>{inner}</g>"


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(el("stop", offset=float(o), stop_color=c) for o, c in stops)
    a = attrs(id=gid, x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))
    return f"<linearGradient {a}>{s}</linearGradient>"


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(el("stop", offset=float(o), stop_color=c) for o, c in stops)
    a = attrs(id=gid, cx=float(cx), cy=float(cy), r=float(r),
              fx=None if fx is None else float(fx), fy=None if fy is None else float(fy))
    return f"<radialGradient {a}>{s}</radialGradient>"


def document(width, height, defs, items, view=None):
    """A standalone SVG file; `view` is the viewBox size when it differs from the size."""
    vw, vh = view if view else (width, height)
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
            f'width="{num(width)}" height="{num(height)}" viewBox="0 0 {num(vw)} {num(vh)}">')
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return head + "\n" + d + ("\n" if d else "") + "\n".join(items) + "\n</svg>\n"
