#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install_tree.sh <cmake> <build dir> <root> <list> [help files...]
# Installs the build into <root>/usr and checks the tree: exactly the files of <list> plus one
# share/zenvale/<name> per help file, programs executable, copies equal to their sources, every
# PNG icon of the size its folder names, every manual page a sound gzip file.
set -eu
cmake="$1" build="$2" root="$3" list="$4"
shift 4
src=$(cd "$(dirname "$0")/../.." && pwd)
prefix="$root/usr"
rm -rf "$root"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail=0
problem() { echo "$*"; fail=1; }

expected=$(mktemp)
actual=$(mktemp)
trap 'rm -f "$expected" "$actual"' EXIT
{
  grep -v -e '^#' -e '^$' "$list"
  for help in "$@"; do echo "share/zenvale/$(basename "$help")"; done
} | LC_ALL=C sort >"$expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$actual"
if ! diff -u "$expected" "$actual"; then
  problem "the installed files differ from $list (- missing, + not expected)"
fi

for program in zenvale tessaro zenvale-calc zenvale-sim tessaro-cli; do
  [ -x "$prefix/bin/$program" ] || problem "bin/$program is not executable"
done
for help in "$@"; do
  cmp -s "$help" "$prefix/share/zenvale/$(basename "$help")" || problem "help file $(basename "$help") differs from its source"
done
for pair in zenvale:Zenvale tessaro:Tessaro; do
  game=${pair%%:*} id=org.zenvale.${pair#*:}
  cmp -s "$src/art/$game-icon.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
    problem "scalable icon $id.svg differs from art/$game-icon.svg"
done

# Width and height of a PNG from its header (bytes 16..23, big-endian).
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || problem "$png is not a PNG file"
  [ "$(png_size "$png")" = "$folder" ] || problem "$png is $(png_size "$png"), not $folder"
done
for page in "$prefix"/share/man/man*/*.gz; do
  gzip -t "$page" 2>/dev/null || problem "$page is not a sound gzip file"
done

[ "$fail" -eq 0 ] && echo "installed tree under $prefix: as listed"
exit "$fail"
