#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_package.sh <package.deb>: the checks a distribution makes of a package. Prints lintian's
# report (errors, warnings and notes, with their explanations) and fails on any error or warning,
# or on a note that a program lacks a hardening flag (lintian notes a program that calls buffer
# functions such as read or snprintf unchecked, without _FORTIFY_SOURCE). Then reads each program
# of the package: position-independent, relocations read-only and bound at start, stack protection.
set -eu
deb="$1"
for tool in lintian readelf dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run make deps"; exit 1; }
done

fail=0
problem() { echo "$*"; fail=1; }

echo "== lintian $(basename "$deb")"
report=$(lintian --display-level '>=info' --info --tag-display-limit 0 "$deb" 2>&1) || true
echo "$report"
echo "$report" | grep -E '^[EW]: ' >/dev/null && problem "lintian reports errors or warnings"
echo "$report" | grep -E '^[A-Z]: .*hardening-' >/dev/null && problem "lintian finds a program built without a hardening flag"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
echo "== hardening of the programs"
for program in usr/games/zenvale usr/games/tessaro usr/bin/zenvale-calc usr/bin/zenvale-sim usr/bin/tessaro-cli; do
  file="$unpacked/$program"
  [ -f "$file" ] || { problem "$program is not in the package"; continue; }
  headers=$(readelf -lhd --wide "$file")
  symbols=$(readelf --dyn-syms --wide "$file")
  missing=""
  echo "$headers" | grep -q 'Type: *DYN' && echo "$headers" | grep -q 'FLAGS_1.*PIE' || missing="$missing PIE"
  echo "$headers" | grep -q 'GNU_RELRO' || missing="$missing relro"
  echo "$headers" | grep -q 'BIND_NOW\|FLAGS.*NOW' || missing="$missing now"
  echo "$symbols" | grep -q '__stack_chk_fail' || missing="$missing stack-protector"
  if [ -n "$missing" ]; then
    problem "$program lacks:$missing"
  else
    echo "$program: PIE, relro, now, stack protector$(echo "$symbols" | grep -q '__[a-z0-9_]*_chk@' && echo ', checked buffer functions')"
  fi
done

[ "$fail" -eq 0 ] && echo "package $(basename "$deb"): no lintian error or warning; every program hardened"
exit "$fail"
