#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# desktop_metadata.sh <root>: the installed menu entries and AppStream files are valid, each on
# its own and together with the icons (<root>/usr/share/...), and say what each game is.
set -eu
root="$1"
share="$root/usr/share"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run make deps"; exit 1; }
done

fail=0
problem() { echo "$*"; fail=1; }

for entry in "$share"/applications/*.desktop; do
  out=$(desktop-file-validate "$entry" 2>&1) || problem "desktop-file-validate $(basename "$entry"): $out"
  [ -z "$out" ] || problem "desktop-file-validate $(basename "$entry"): $out"
done
for info in "$share"/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --no-color "$info" >/dev/null 2>&1 ||
    problem "appstreamcli validate $(basename "$info"): $(appstreamcli validate --no-net --no-color "$info" 2>&1)"
done
# The metainfo files, desktop entries and icons as one tree: launchables and icons must resolve.
appstreamcli validate-tree --no-net --no-color "$root" >/dev/null 2>&1 ||
  problem "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net --no-color "$root" 2>&1)"

# What each entry must say: category, program, icon with every size, the Japanese texts.
check_entry() {  # id program categories
  entry="$share/applications/$1.desktop"
  for line in "Exec=$2" "Icon=$1" "Categories=$3" "Type=Application"; do
    grep -qx "$line" "$entry" || problem "$1.desktop lacks the line $line"
  done
  for key in Name Name\\[ja\\] Comment Comment\\[ja\\]; do
    grep -q "^$key=." "$entry" || problem "$1.desktop has no $key"
  done
  [ -x "$root/usr/bin/$2" ] || problem "$1.desktop starts $2, which is not installed"
  for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
    ls "$share/icons/hicolor/$size/apps/$1".* >/dev/null 2>&1 || problem "no $size icon for $1"
  done
  grep -q "<launchable type=\"desktop-id\">$1.desktop</launchable>" "$share/metainfo/$1.metainfo.xml" ||
    problem "$1.metainfo.xml does not launch $1.desktop"
}
# Every screenshot the AppStream files name is one of the pictures kept for publishing.
screenshots="$(cd "$(dirname "$0")/.." && pwd)/screenshots"
for picture in $(sed -n 's|.*<image>.*/\([^/<]*\)</image>.*|\1|p' "$share"/metainfo/*.metainfo.xml); do
  [ -f "$screenshots/$picture" ] || problem "the screenshot $picture is not in dist/screenshots/"
done

check_entry org.zenvale.Zenvale zenvale "Game;BoardGame;"
check_entry org.zenvale.Tessaro tessaro "Game;LogicGame;"

[ "$fail" -eq 0 ] && echo "menu entries and AppStream files: valid"
exit "$fail"
