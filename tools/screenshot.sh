#!/usr/bin/env bash
# Starts the built program under a virtual X display and saves a screenshot of the screen.
# usage: tools/screenshot.sh BUILD_DIR OUT.png [SECONDS] [xdotool commands run before the shot...]
set -euo pipefail
build=${1:?build dir}; out=${2:?output png}; wait=${3:-3}; shift 3 || true
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$build/horavio" &
app=$!
sleep "$wait"
for cmd in "$@"; do DISPLAY=$display bash -c "$cmd"; sleep 1; done
DISPLAY=$display import -window root "$out"
