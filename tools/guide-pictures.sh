#!/usr/bin/env bash
# Makes the guide's pictures from the built program under Xvfb: the dragged minute hand, and the
# View menu, Practice and the teacher's Children tab in English, German and French.
# usage: tools/guide-pictures.sh BUILD_DIR [OUT_DIR]   (default OUT_DIR: info/guide)
# Needs xvfb, openbox, xdotool, imagemagick and python3. The clicks go to where the menu titles
# stand with Debian 12's fonts on a 640 x 512 screen: look at the pictures after a menu changes.
set -euo pipefail
build=$(realpath "${1:?build dir}")
out=$(realpath "${2:-$(dirname "$0")/../info/guide}")
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
app='' wm='' xvfb=''
trap 'kill $app $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# A copy of the program whose terms are accepted, so that it starts at the frame.
cp "$build/horavio" "$build/cNumbers.dat" "$build/license.txt" "$work/"
printf 'yes\r\n' >"$work/agree.dat"
Xvfb "$display" -screen 0 640x512x24 -dpi 96 >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
export DISPLAY=$display

# start LANGUAGE SETTINGS: the program in that language with those remembered choices.
start() {
    local config="$work/config-$RANDOM"
    mkdir -p "$config/org.horavio.Horavio"
    printf '%b' "$2" >"$config/org.horavio.Horavio/horavio.conf"
    mkdir -p "$config/data"
    LANGUAGE=$1 LANG=C.UTF-8 XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config/data "$work/horavio" \
        >/dev/null 2>&1 &
    app=$!
    sleep 3
}
stop() {
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=''
}
click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 1
}
# The minute hand dragged round from 12 to 40 minutes past; the shot is taken while it is held.
drag_and_shoot() {
    python3 - "$1" <<'EOF'
import math, subprocess, sys, time
cx, cy, r = 337, 249, 80
def at(m):
    a = math.radians(m * 6)
    return [str(int(cx + r * math.sin(a))), str(int(cy - r * math.cos(a)))]
subprocess.run(["xdotool", "mousemove", *at(0)]); time.sleep(0.2)
subprocess.run(["xdotool", "mousedown", "1"]); time.sleep(0.2)
for m in range(1, 41):
    subprocess.run(["xdotool", "mousemove", *at(m)]); time.sleep(0.03)
time.sleep(0.5)
subprocess.run(["import", "-window", "root", sys.argv[1]], check=True)
subprocess.run(["xdotool", "mouseup", "1"])
EOF
}
# arrow IN OUT CROP: a curved arrow round the dial's centre along the drag, then the crop.
# One filled shape, as ImageMagick 6 closes a stroked open path.
arrow() {
    python3 - "$@" <<'EOF'
import math, subprocess, sys
src, dst, crop = sys.argv[1:4]
cx, cy, r, a0, a1, w = 337, 249, 92, -80, 126, 2.5
def p(a, rr):
    return cx + rr * math.cos(math.radians(a)), cy + rr * math.sin(math.radians(a))
steps = [a0 + (a1 - a0) * k / 60 for k in range(61)]
band = [p(a, r + w) for a in steps] + [p(a, r - w) for a in reversed(steps)]
ex, ey = p(a1, r)
tx, ty = -math.sin(math.radians(a1)), math.cos(math.radians(a1))
head = [(ex + tx * 16, ey + ty * 16), (ex - ty * 9, ey + tx * 9), (ex + ty * 9, ey - tx * 9)]
pts = lambda ps: " ".join(f"{x:.1f},{y:.1f}" for x, y in ps)
colour = "rgba(40,100,210,0.8)"
subprocess.run(["convert", src, "-fill", colour, "-stroke", "none", "-draw", "polygon " + pts(band),
                "-draw", "polygon " + pts(head), "-crop", crop, "+repage", "-bordercolor", "#c0c0c0",
                "-border", "1", "-strip", "-dither", "None", "-colors", "256", "PNG8:" + dst],
               check=True)
EOF
}
shot() { import -window root "$work/shot.png"; }
# A thin grey frame keeps a picture apart from the white page. The pictures are built into the
# program: 256 colours, undithered, look the same at well under half the size.
cropped() {
    convert "$work/shot.png" -crop "$1" +repage -bordercolor '#c0c0c0' -border 1 -strip \
        -dither None -colors 256 "PNG8:$2"
}

mkdir -p "$out"
# The hands as a new user sees them: not language-bound (the readout's captions are cut off).
start en ''
click 102 27 # Start
drag_and_shoot "$work/shot.png"
arrow "$work/shot.png" "$out/hands.png" 310x342+182+60
stop

# Menu titles' x positions: Start, Practice, View, Teacher; then the Children tab's.
declare -A menus=([en]='102 148 118 274 143' [de]='118 156 140 285 140' [fr]='112 178 128 350 147')
for lang in en de fr; do
    read -r startX practiceX viewX teacherX childrenX <<<"${menus[$lang]}"
    suffix=$([[ $lang == en ]] && echo '' || echo "_$lang")
    # The View menu open over Dial Only, with the time in words, minute numbers and clear hands.
    start "$lang" '[View]\nTimeInWords=true\nMinuteNumbers=true\nClearHands=true\n'
    click "$startX" 27
    drag_and_shoot "$work/drag.png"
    xdotool key ctrl+d
    sleep 1
    click "$viewX" 27
    xdotool mousemove 170 231 # on Clear Hands
    sleep 0.5
    shot
    cropped 560x493+0+19 "$out/view$suffix.png"
    stop
    # Practice: How long?, quarter hours.
    start "$lang" '[Practice]\nKind=2\nLevel=2\n'
    click "$practiceX" 27
    xdotool mousemove 600 480
    sleep 0.5
    shot
    cropped 590x362+20+38 "$out/practice$suffix.png"
    stop
    # The Children tab of a new class: a code chosen, six children added, Emma picked.
    start "$lang" ''
    click "$teacherX" 27
    xdotool type 1234
    xdotool key Tab
    xdotool type 1234
    xdotool key Return
    sleep 1
    click "$childrenX" 60
    for name in Mia Noah Emma Ben Lina Jonas; do
        xdotool mousemove 542 91 click 1
        xdotool key ctrl+a
        xdotool type "$name"
        xdotool mousemove 520 164 click 1
        sleep 0.3
    done
    click 200 166
    xdotool mousemove 600 480
    sleep 0.5
    shot
    cropped 624x440+8+46 "$out/children$suffix.png"
    stop
done
ls -l "$out"
