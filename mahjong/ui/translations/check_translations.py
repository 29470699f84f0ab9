#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks a translation file against the sources it translates.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...

Each TS_FILE is copied, lupdate reads SOURCE_DIR into the copy, and the copy must then hold no
entry without a translation, none marked unfinished (a text new in the sources, or one whose
translation still waits) and none marked obsolete or vanished (a text the sources no longer
have). The TS files themselves are left as they are.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def faults(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                found.append(f"{name}: {kind}: {source!r}")
            elif not (translation.text or "").strip() and translation.find("numerusform") is None:
                found.append(f"{name}: empty: {source!r}")
    return found


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    lupdate, source_dir, ts_files = argv[1], argv[2], argv[3:]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for ts in ts_files:
            copy = Path(folder) / Path(ts).name
            shutil.copyfile(ts, copy)
            run = subprocess.run(
                [lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h", source_dir, "-ts", str(copy)],
                capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{ts}: lupdate failed:\n{run.stdout}{run.stderr}")
                failed += 1
                continue
            for fault in faults(copy):
                print(f"{Path(ts).name}: {fault}")
                failed += 1
            checked = sum(1 for _ in ET.parse(copy).getroot().iter("message"))
            print(f"{Path(ts).name}: {checked} entries checked")
    print(f"{failed} faults")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
