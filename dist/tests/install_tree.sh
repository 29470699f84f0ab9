#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# install_tree.sh <cmake> <build dir> <root> <list> [help files...]
# Installs the build into <root>/usr and checks the tree: exactly the files of <list> plus one
# share/zenvale/<name> per help file, programs executable, the help files where the installed
# game looks for them, copies equal to their sources, every PNG icon of the size its folder
# names, every compressed file as Debian keeps them, the changelog one Debian's tools read.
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

for program in games/zenvale games/tessaro bin/zenvale-calc bin/zenvale-sim bin/tessaro-cli; do
  [ -x "$prefix/$program" ] || problem "$program is not executable"
done
# The installed game looks for its help files in <program folder>/../share/zenvale.
for help in "$@"; do
  cmp -s "$help" "$prefix/games/../share/zenvale/$(basename "$help")" ||
    problem "help file $(basename "$help") is not in games/../share/zenvale as its source"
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
# Manual pages and the changelog: sound gzip files of the greatest compression, with neither
# name nor time in the header (gzip -9n), so that every build gives the same bytes.
for file in "$prefix"/share/man/man*/*.gz "$prefix"/share/doc/zenvale/*.gz; do
  gzip -t "$file" 2>/dev/null || problem "$file is not a sound gzip file"
  # Header bytes 3..8: flags (no name), time (zero), extra flags (2: greatest compression).
  [ "$(od -An -tu1 -j3 -N6 "$file" | tr -s ' ' | sed 's/^ //')" = "0 0 0 0 0 2" ] ||
    problem "$file is not compressed as gzip -9n does"
done

doc="$prefix/share/doc/zenvale"
cmp -s "$src/dist/copyright" "$doc/copyright" || problem "share/doc/zenvale/copyright differs from dist/copyright"
# The changelog is read by Debian's tools; its latest release is the one the AppStream file names.
changelog=$(mktemp)
zcat "$doc/changelog.gz" >"$changelog"
latest=$(dpkg-parsechangelog -l "$changelog" -S Version 2>&1) || problem "dpkg-parsechangelog: $latest"
rm -f "$changelog"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/org.zenvale.Zenvale.metainfo.xml" | head -n 1)
[ "$latest" = "$release" ] || problem "the changelog's latest release is '$latest', the AppStream file's '$release'"

[ "$fail" -eq 0 ] && echo "installed tree under $prefix: as listed"
exit "$fail"
