#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a display of its own under a real window manager: a fresh Xvfb on a free
# display number (-displayfd), openbox on it, then the command with DISPLAY set and Qt on xcb.
# Both servers are ended when the command ends, however it ends; the command's status is ours.
#
#   with_window_manager.sh [-s WIDTHxHEIGHT] command [argument...]
set -eu

size=1920x1080
if [ "${1:-}" = "-s" ]; then
  size=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [-s WIDTHxHEIGHT] command [argument...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  [ -n "$wm" ] && wait "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to ten seconds for a condition (a command), polling it.
wait_for() {
  tries=0
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || return 1
    sleep 0.05
  done
}
display_written() { grep -q . "$work/display"; }

: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! wait_for display_written; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM

openbox --sm-disable </dev/null >"$work/openbox.log" 2>&1 &
wm=$!
if ! wait_for wmctrl -m; then
  echo "openbox did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

status=0
"$@" </dev/null || status=$?
exit "$status"
