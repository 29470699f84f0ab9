#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes every picture of both games into the art folder.

    python3 art/generator/make_art.py            write the pictures
    python3 art/generator/make_art.py --check    exit 1 when a written picture differs from this script
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
import tiles  # noqa: E402
from svgkit import document  # noqa: E402

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def tile_doc(defs_items, size):
    defs, items = defs_items
    return document(size[0], size[1], defs, items)


def all_pictures():
    """Relative path -> SVG text for every picture."""
    out = {}
    for k in range(34):
        out[f"mahjong/{k:02d}.svg"] = tile_doc(tiles.mahjong_face(k), tiles.MAHJONG_SIZE)
    out["mahjong/back.svg"] = tile_doc(tiles.mahjong_back(), tiles.MAHJONG_SIZE)
    for k in range(36):
        out[f"puzzle/{k:02d}.svg"] = tile_doc(tiles.puzzle_face(k), tiles.PUZZLE_SIZE)
    out["puzzle/back.svg"] = tile_doc(tiles.puzzle_back(), tiles.PUZZLE_SIZE)
    out.update(pictures.all_pictures())
    out["zenvale.qrc"] = qrc([r for r in out if r.startswith(("mahjong/", "faces/"))]
                             + ["title.svg", "zenvale-icon.svg"])
    out["tessaro.qrc"] = qrc([r for r in out if r.startswith("puzzle/")] + ["tessaro-icon.svg"])
    return out


def qrc(files):
    """A Qt resource list under the prefix /art, paths relative to the art folder."""
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '<qresource prefix="/art">']
    lines += [f"  <file>{f}</file>" for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    return "\n".join(lines)


def main(argv):
    check = "--check" in argv
    stale = []
    for rel, svg in sorted(all_pictures().items()):
        target = os.path.join(ART, rel)
        if check:
            try:
                with open(target, encoding="utf-8") as f:
                    if f.read() != svg:
                        stale.append(rel)
            except FileNotFoundError:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            f.write(svg)
    if stale:
        print("pictures differ from the generator: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
