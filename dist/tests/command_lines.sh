#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# command_lines.sh <prefix>: every installed program answers --help and --version in the usual
# form (the games without any display), refuses an unknown option, and has a manual page that
# renders without warnings and describes every option its --help lists.
set -eu
prefix="$1"
share="$prefix/share"
command -v man >/dev/null || { echo "man is missing: run make deps"; exit 1; }

fail=0
problem() { echo "$*"; fail=1; }

# The version of the latest release in a metainfo file: what --version must print.
release_of() {
  sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$share/metainfo/$1.metainfo.xml" | head -n 1
}
zenvale_version=$(release_of org.zenvale.Zenvale)
tessaro_version=$(release_of org.zenvale.Tessaro)

# check <folder>/<program> <name it prints> <version> <man page> <exit status for an unknown option>
check() {
  bin="$prefix/$1" program=$(basename "$1") name=$2 version=$3 page=$4 refused=$5
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version 2>&1) ||
    problem "$program --version failed: $out"
  [ "$out" = "$name $version" ] || problem "$program --version printed '$out', not '$name $version'"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --help 2>&1) ||
    problem "$program --help failed: $help"
  echo "$help" | grep -qi '^usage: ' || problem "$program --help has no usage line: $help"

  status=0
  QT_QPA_PLATFORM=offscreen "$bin" --no-such-option </dev/null >/dev/null 2>&1 || status=$?
  [ "$status" -eq "$refused" ] || problem "$program --no-such-option: exit status $status, expected $refused"

  text=$(zcat "$share/man/$page.gz" | sed 's/\\-/-/g')
  for option in $(echo "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    echo "$text" | grep -qF -- "$option" || problem "the manual page of $program does not describe $option"
  done
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$share/man/$page.gz" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || problem "the manual page of $program: $warnings"
}

# The games take Qt's own options too; one spelt with the letters of -v and -h is still no --version.
for game in zenvale tessaro; do
  status=0
  QT_QPA_PLATFORM=offscreen "$prefix/games/$game" -reverse --no-such-option </dev/null >/dev/null 2>&1 || status=$?
  [ "$status" -eq 1 ] || problem "$game -reverse --no-such-option: exit status $status, expected 1"
done

check games/zenvale Zenvale "$zenvale_version" man6/zenvale.6 1
check games/tessaro Tessaro "$tessaro_version" man6/tessaro.6 1
check bin/zenvale-calc zenvale-calc "$zenvale_version" man1/zenvale-calc.1 2
check bin/zenvale-sim zenvale-sim "$zenvale_version" man1/zenvale-sim.1 2
check bin/tessaro-cli tessaro-cli "$tessaro_version" man1/tessaro-cli.1 2

# The games' pages read whole where the terminal cannot show Japanese (LANG=C): each Japanese
# caption has its English meaning, which stands alone there and beside the caption in UTF-8.
# Each also names the files the game keeps (FILES), with the keys of its settings.
for entry in "zenvale.6:FILES:Zenvale.Dat:Zenvale.conf:PlayerName:Scale" \
             "tessaro.6:FILES:best_scores.txt:Tessaro.conf:Scale"; do
  page="$share/man/man6/${entry%%:*}.gz"
  warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || problem "$(basename "$page") under LC_ALL=C: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '[^ -~] ([A-Z][a-z ]*)' ||
    problem "$(basename "$page") in UTF-8 shows no Japanese caption with its meaning"
  text=$(zcat "$page")
  words=${entry#*:}
  for word in $(echo "$words" | tr ':' ' '); do
    echo "$text" | grep -qw -- "$word" || problem "$(basename "$page") does not name $word"
  done
done

[ "$fail" -eq 0 ] && echo "--help, --version, unknown options and manual pages: as expected for five programs"
exit "$fail"
