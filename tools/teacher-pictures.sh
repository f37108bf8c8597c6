#!/usr/bin/env bash
# Makes the README's pictures of the teacher's view from the built program under Xvfb: the class
# grid and one child's page, on a demo class (tools/demo-class.py) with the teacher code 1234.
# usage: tools/teacher-pictures.sh BUILD_DIR [OUT_DIR]   (default OUT_DIR: docs)
# Needs xvfb, openbox, xdotool, imagemagick and python3. The clicks go to where the menu title
# and the tabs stand with Debian 12's fonts on a 1024 x 768 screen: look at the pictures after
# the menu or the window changes.
set -euo pipefail
build=$(realpath "${1:?build dir}")
out=$(realpath "${2:-$(dirname "$0")/../docs}")
tools=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
app='' wm='' xvfb=''
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/horavio" "$build/cNumbers.dat" "$build/license.txt" "$work/"
printf 'yes\r\n' >"$work/agree.dat"
mkdir -p "$work/data/org.horavio.Horavio" "$work/config/org.horavio.Horavio"
python3 "$tools/demo-class.py" "$work/data/org.horavio.Horavio/results.sqlite"
# The code 1234, kept as the program keeps it (teacher/teachercode.cpp).
python3 - "$work/config/org.horavio.Horavio/horavio.conf" <<'PY'
import hashlib, sys
salt = bytes(range(16))
digest = hashlib.sha256(salt + b"1234").digest()
for _ in range(19999):
    digest = hashlib.sha256(digest + salt).digest()
open(sys.argv[1], "w").write("[Teacher]\nCodeSalt=%s\nCodeHash=%s\n" % (salt.hex(), digest.hex()))
PY
Xvfb "$display" -screen 0 1024x768x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
openbox >/dev/null 2>&1 &
wm=$!
LANG=C.UTF-8 LANGUAGE=${LANGUAGE:-en} XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config \
    "$work/horavio" >/dev/null 2>&1 &
app=$!
sleep 4
click() { xdotool mousemove "$1" "$2" click 1; sleep 1.5; }
click "${TEACHER_MENU_X:-290}" "${TEACHER_MENU_Y:-27}"
xdotool type --delay 100 1234
xdotool key Return
sleep 2
import -window root "$out/teacher-class.png"
xdotool mousemove "${CHILD_ROW_X:-300}" "${CHILD_ROW_Y:-170}" click --repeat 2 1
sleep 2
import -window root "$out/teacher-child.png"
