#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a Qt translation file (.ts): every entry has a translation, none is marked unfinished,
obsolete or vanished, each keeps the source's "%1" places and, where the source has an access key
("&"), has one too.

    check_ts.py FILE.ts                      the file as it stands
    check_ts.py FILE.ts LUPDATE DIR...       also the file as lupdate would leave it after reading
                                             the sources in DIR...: a text added to the sources
                                             without a translation, or one that is gone from them,
                                             fails as unfinished or vanished
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    return "".join(element.itertext()) if element is not None else ""


def faults(path):
    found = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            if translation is None:
                found.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind:
                found.append(f"{where}: marked {kind}")
            target = text_of(translation)
            if not target.strip():
                found.append(f"{where}: empty translation")
                continue
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", target)):
                found.append(f"{where}: the number places differ in {target!r}")
            if re.search(r"&[^&\s]", source) and not re.search(r"&[^&\s]", target):
                found.append(f"{where}: the access key is lost in {target!r}")
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    path = argv[1]
    found = faults(path)
    if len(argv) > 3:
        with tempfile.TemporaryDirectory() as tmp:
            copy = os.path.join(tmp, os.path.basename(path))
            shutil.copy(path, copy)
            subprocess.run([argv[2], "-silent", "-locations", "none", *argv[3:], "-ts", copy], check=True)
            found += [f"after lupdate: {f}" for f in faults(copy) if f not in found]
    for f in found:
        print(f"{path}: {f}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
