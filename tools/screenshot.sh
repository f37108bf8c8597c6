#!/usr/bin/env bash
# Starts the built program under a virtual X display and saves a screenshot of the screen.
# usage: tools/screenshot.sh BUILD_DIR OUT.png [SECONDS] [xdotool commands run before the shot...]
# SECONDS (default 3) is how long the program gets to start; a third argument that is not a
# number is the first command.
set -euo pipefail
build=${1:?build dir}
out=${2:?output png}
shift 2
wait=3
if [[ ${1-} =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  wait=$1
  shift
fi
display=:$((90 + RANDOM % 100))
app='' xvfb=''
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
Xvfb "$display" -screen 0 1024x768x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display "$build/horavio" &
app=$!
sleep "$wait"
for cmd in "$@"; do DISPLAY=$display bash -c "$cmd"; sleep 1; done
DISPLAY=$display import -window root "$out"
