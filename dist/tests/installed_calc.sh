#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_calc.sh <zenvale-calc>: the installed calculator answers one line, as it does in the build.
set -eu
answer=$(printf '%s\n' '{"op":"waits","hand":["2M","2M","3M","3M","4M","4M","6P","6P","北","北"]}' | "$1")
expected='{"waits":["6P","北"],"tenpai":true}'
if [ "$answer" != "$expected" ]; then
  echo "installed zenvale-calc answered: $answer"
  echo "expected:                       $expected"
  exit 1
fi
echo "installed zenvale-calc: $answer"
