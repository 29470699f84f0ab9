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

# What each entry must say: category, program, icon with every size, its texts in English and
# in Japanese (the menu shows those of the desktop's language).
check_entry() {  # id program categories
  entry="$share/applications/$1.desktop"
  for line in "Exec=$2" "Icon=$1" "Categories=$3" "Type=Application"; do
    grep -qx "$line" "$entry" || problem "$1.desktop lacks the line $line"
  done
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key=." "$entry" || problem "$1.desktop has no $key"
    grep -q "^$key\\[ja\\]=." "$entry" || problem "$1.desktop has no $key[ja]"
  done
  [ -x "$root/usr/games/$2" ] || problem "$1.desktop starts $2, which is not installed in /usr/games"
  for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
    ls "$share/icons/hicolor/$size/apps/$1".* >/dev/null 2>&1 || problem "no $size icon for $1"
  done
  info="$share/metainfo/$1.metainfo.xml"
  grep -q "<launchable type=\"desktop-id\">$1.desktop</launchable>" "$info" ||
    problem "$1.metainfo.xml does not launch $1.desktop"
  # The licence of the game, its developer, and its texts in English and in Japanese.
  for line in "<project_license>GPL-3.0-or-later</project_license>" \
              "<name>The Zenvale and Tessaro developers</name>" \
              "<name xml:lang=\"ja\">" "<summary xml:lang=\"ja\">" "<p xml:lang=\"ja\">"; do
    grep -qF "$line" "$info" || problem "$1.metainfo.xml lacks $line"
  done
  grep -q '<developer id="[^"][^"]*">' "$info" || problem "$1.metainfo.xml names no developer id"
  # No address that leads nowhere: software centres show and fetch every one.
  if grep -n -E '(://|@)([a-z0-9-]+\.)*example\.(org|com|net)' "$info"; then
    problem "$1.metainfo.xml names a placeholder address"
  fi
}

check_entry org.zenvale.Zenvale zenvale "Game;BoardGame;"
check_entry org.zenvale.Tessaro tessaro "Game;LogicGame;"

[ "$fail" -eq 0 ] && echo "menu entries and AppStream files: valid"
exit "$fail"
