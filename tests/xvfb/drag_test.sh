#!/usr/bin/env bash
# A teacher drags the tips of the red and the blue arrow on the transformed
# view of the real program to the rotation by 30°: the matrix labels read
# Cos30, Sin30, -Sin30, Cos30 and both views are pixel for pixel those of the
# same matrix typed on the keypad; Ctrl+Z takes each drag back in one step.
# A click on the source view at (2, 1) puts P down, and the facts give its
# exact image. ICHIJI_SHOT=FILE keeps a screenshot with P and Q placed.
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(dirname "$0")
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
app_start "$1"

src=24; dst=576; top=21
# The client pixel of the plane point (X, Y): 21 pixels a unit, (0, 0) at 210.
px() { awk -v x="$2" -v o="$1" 'BEGIN { printf "%d\n", o + 210 + int(21 * x + (x < 0 ? -0.5 : 0.5)) }'; }
py() { awk -v y="$1" 'BEGIN { printf "%d\n", 21 + 210 - int(21 * y + (y < 0 ? -0.5 : 0.5)) }'; }
# drag X0 Y0 X1 Y1: button down at one client point, eight moves, up at the other.
drag() {
  xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) mousedown 1
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((WIN_X + $1 + ($3 - $1) * i / 8)) $((WIN_Y + $2 + ($4 - $2) * i / 8))
    sleep 0.02
  done
  xdotool mouseup 1
}
views() {  # views FILE: both views of a fresh screenshot, side by side
  screenshot
  convert "$XVFB_WORK/shot.png" -crop "420x420+$((WIN_X + src))+$((WIN_Y + top))" +repage "$XVFB_WORK/l.png"
  convert "$XVFB_WORK/shot.png" -crop "420x420+$((WIN_X + dst))+$((WIN_Y + top))" +repage "$XVFB_WORK/r.png"
  convert "$XVFB_WORK/l.png" "$XVFB_WORK/r.png" +append "$1"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
label() {  # label PREFIX: waits for a label that starts with PREFIX
  for _ in $(seq 50); do
    atspi name ichiji-henkan label "$1" >/dev/null && return 0
    sleep 0.1
  done
  fail "no label reads «$1»"
}

views "$XVFB_WORK/start.png"
drag "$(px $dst 1)" "$(py 0)" "$(px $dst 0.87)" "$(py 0.5)"
drag "$(px $dst 0)" "$(py 1)" "$(px $dst -0.5)" "$(py 0.87)"
red=ff0000; blue=0000ff
wait_pixel "$(px $dst -0.3)" "$(py 0.52)" "$blue"
for t in Cos30 Sin30 -Sin30; do label "$t"; done
views "$XVFB_WORK/dragged.png"

# Each drag is one step back.
xdotool key ctrl+z
wait_pixel "$(px $dst 0)" "$(py 0.8)" "$blue"
expect_pixel "$(px $dst 0.7)" "$(py 0.4)" "$red" "(the red drag stays)"
xdotool key ctrl+z
wait_pixel "$(px $dst 0.8)" "$(py 0)" "$red"
sleep 0.2
views "$XVFB_WORK/undone.png"
same "$XVFB_WORK/undone.png" "$XVFB_WORK/start.png" || fail "two undos do not give the start"

# The same matrix typed: a=Cos30, b=-Sin30, c=Sin30, d=Cos30.
key() { click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2)); }
k0() { key 8 176; }
k3() { key 104 128; }
minus() { key 56 176; }
sin() { key 152 32; }
cos() { key 152 80; }
kettei() { key 216 136 89; }
click_at $((633 + 8 + 40)) $((448 + 24 + 16))
cos; k3; k0; kettei
minus; sin; k3; k0; kettei
sin; k3; k0; kettei
cos; k3; k0; kettei
wait_pixel "$(px $dst -0.3)" "$(py 0.52)" "$blue"
sleep 0.2
views "$XVFB_WORK/typed.png"
same "$XVFB_WORK/typed.png" "$XVFB_WORK/dragged.png" ||
  fail "dragged and typed views differ in $(compare -metric AE "$XVFB_WORK/typed.png" "$XVFB_WORK/dragged.png" null: 2>&1) pixels"

# P at (2, 1) by a click; its image is (√3-1／2, 1+√3／2).
violet=8000c0
click_at "$(px $src 2)" "$(py 1)"
wait_pixel "$(px $src 2)" "$(py 1)" "$violet"
expect_pixel "$(px $dst 1.232)" "$(py 1.866)" "$violet" "(P′ on the transformed view)"
line=""
for _ in $(seq 50); do
  line=$(atspi name ichiji-henkan label "行列式" || true)
  case "$line" in *"P(2, 1) → P′("*) break ;; esac
  sleep 0.1
done
echo "facts line: $line"
case "$line" in *"P(2, 1) → P′("*"√3"*", (2+√3)／2)"*) ;; *) fail "no exact image of P: $line" ;; esac
click_at "$(px $src -1.5)" "$(py 2)"
wait_pixel "$(px $src -1.5)" "$(py 2)" "$violet"
[ -n "${ICHIJI_SHOT:-}" ] && cp "$XVFB_WORK/shot.png" "$ICHIJI_SHOT"
click_at 508 413
app_wait_exit
echo "real window: tips dragged to the rotation by 30° as typed, undone step by step; P placed with its exact image"
