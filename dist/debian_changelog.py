#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian_changelog.py <CHANGELOG.md> <package> <maintainer> <output>

Writes the releases of CHANGELOG.md as a Debian changelog, the form Debian's tools read from
/usr/share/doc/<package>/changelog.gz. A release is a heading "## <version> (<YYYY-MM-DD>)"; each
"- " item below it, with its lines indented by two spaces, becomes one "  * " entry."""

import datetime
import re
import sys
import textwrap

HEADING = re.compile(r"^## (\S+) \((\d{4}-\d{2}-\d{2})\)\s*$")
WIDTH = 78


class ChangelogError(Exception):
    pass


def read_releases(lines):
    """[(version, date, [item text])], in the order of the file."""
    releases = []
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        heading = HEADING.match(line)
        if heading:
            date = datetime.date.fromisoformat(heading.group(2))
            releases.append((heading.group(1), date, []))
        elif line.startswith("## "):
            raise ChangelogError(f"line {number}: a release heading is '## <version> (<YYYY-MM-DD>)'")
        elif not releases or not line.strip():
            continue
        elif line.startswith("- "):
            releases[-1][2].append(line[2:].strip())
        elif line.startswith("  ") and releases[-1][2]:
            releases[-1][2][-1] += " " + line.strip()
        else:
            raise ChangelogError(f"line {number}: a change is a '- ' item, continued by indented lines")
    if not releases:
        raise ChangelogError("no release heading '## <version> (<YYYY-MM-DD>)'")
    for version, _, items in releases:
        if not items:
            raise ChangelogError(f"release {version} lists no change")
    return releases


def entry(package, maintainer, version, date, items):
    body = []
    for item in items:
        body += textwrap.wrap(item, WIDTH, initial_indent="  * ", subsequent_indent="    ",
                              break_on_hyphens=False)
    stamp = datetime.datetime.combine(date, datetime.time(), datetime.timezone.utc)
    # RFC 5322 date with English names whatever the locale.
    days = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
    months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
    when = f"{days[stamp.weekday()]}, {stamp.day:02d} {months[stamp.month - 1]} {stamp.year} 00:00:00 +0000"
    return "\n".join([f"{package} ({version}) unstable; urgency=medium", "", *body, "",
                      f" -- {maintainer}  {when}", ""])


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__ + "\n")
        return 2
    source, package, maintainer, output = argv[1:]
    try:
        with open(source, encoding="utf-8") as f:
            releases = read_releases(f.readlines())
    except ChangelogError as problem:
        sys.stderr.write(f"{source}: {problem}\n")
        return 1
    text = "\n".join(entry(package, maintainer, *release) for release in releases)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
