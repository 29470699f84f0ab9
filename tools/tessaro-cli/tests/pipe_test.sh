#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Feeds tessaro-cli a mix of good and bad lines; expects one answer per line, in order.
set -eu
cli="$1"
out=$(printf '%s\n' \
  '{"op":"deal","game":7}' \
  'garbage' \
  '{"op":"nope"}' \
  '{"op":"deal","game":7}' | "$cli")
lines=$(printf '%s\n' "$out" | wc -l)
[ "$lines" -eq 4 ] || { echo "expected 4 answers, got $lines"; exit 1; }
first=$(printf '%s\n' "$out" | sed -n 1p)
last=$(printf '%s\n' "$out" | sed -n 4p)
case "$first" in '{"board":[249,'*) ;; *) echo "line 1: $first"; exit 1 ;; esac
[ "$first" = "$last" ] || { echo "the same deal differed"; exit 1; }
printf '%s\n' "$out" | sed -n 2p | grep -q '"error"' || { echo "line 2 is no error"; exit 1; }
printf '%s\n' "$out" | sed -n 3p | grep -q '"error"' || { echo "line 3 is no error"; exit 1; }
echo "tessaro-cli pipe: 4 answers in order"
