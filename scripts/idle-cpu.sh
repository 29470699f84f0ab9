#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the CPU a program uses while it waits for the player: starts it under Xvfb, lets it
# settle, then reads its user+system time over a quiet interval.
# usage: scripts/idle-cpu.sh <program> [seconds]
set -eu
prog=$1
secs=${2:-10}
hz=$(getconf CLK_TCK)
xvfb-run -a -s "-screen 0 1280x1024x24" "$prog" >/dev/null 2>&1 &
runner=$!
sleep 3
pid=$(pgrep -n -f "^$prog" || true)
[ -n "$pid" ] || { echo "program did not start"; kill $runner 2>/dev/null; exit 1; }
ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }
t0=$(ticks "$pid")
sleep "$secs"
t1=$(ticks "$pid")
kill "$pid" 2>/dev/null || true
wait $runner 2>/dev/null || true
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$secs" \
    'BEGIN { printf "idle CPU over %ds: %.2f %% of one core\n", s, (b - a) / hz / s * 100 }'
