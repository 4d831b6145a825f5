#!/usr/bin/env bash
# A chain of transformations in the real program: the rotation by 30° typed
# on the keyboard, Ctrl+K, the rotation by 60°. A screen reader reads the
# steps and their product from the facts line and the captions over the views
# (AT-SPI); the views show the plane under A on the left and under BA, the
# rotation by 90°, on the right. B is dragged by its own tip (not the
# product's) and the drag undone. 「続けるのをやめる」 from the views' menu ends
# the chain, and undo (Ctrl+Z) goes back to it and then to a single matrix.
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(dirname "$0")
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
app_start "$1"
xdotool windowfocus --sync "$WIN"

# Waits until a label of the program starts with PREFIX and contains TEXT.
wait_label() {  # wait_label PREFIX TEXT
  local got=""
  for _ in $(seq 100); do
    got=$(atspi name ichiji-henkan label "$1" || true)
    case "$got" in *"$2"*) echo "$got"; return 0 ;; esac
    sleep 0.1
  done
  fail "no label «$1…» with «$2» (last: $got)"
}
# Takes screenshots until the client pixel (X, Y) is no longer RRGGBB.
wait_not_pixel() {  # wait_not_pixel X Y RRGGBB
  for _ in $(seq 100); do
    screenshot
    [ "$(pixel "$1" "$2")" != "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1, $2) stayed $3"
}
# Types the four matrix entries from 11 on (the curve's four first).
matrix() {
  click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix group
  for text in "$@"; do
    xdotool type --delay 30 -- "$text"
    xdotool key Return
  done
}
# The figure boxes of 「部品を置く」: triangle, square, cat.
for y in 32 64 96; do click_at $((456 + 8 + 7)) $((212 + y + 8)); done

src=24; dst=576; top=21
matrix c30 -s30 s30 c30
# The red image of (1, 0) turned by 30°: about (227, 200) in the view.
wait_pixel $((dst + 227)) $((top + 200)) ff0000
xdotool key ctrl+k
# The source view now shows the plane under A, its red vector turned by 30°.
wait_pixel $((src + 227)) $((top + 200)) ff0000
matrix c60 -s60 s60 c60
line=$(wait_label "A=" "BA=(0, -1; 1, 0)")
echo "facts line: $line"
for part in "A=(√3／2, -1／2; 1／2, √3／2)" "B=(1／2, -√3／2; √3／2, 1／2)" "（AB=BA）" \
    "原点のまわりの 90° 回転" "行列式 1"; do
  case "$line" in *"$part"*) ;; *) fail "facts line lacks «$part»: $line" ;; esac
done
wait_label "変換元：" "A で移したあと"
# BA turns (1, 0) to (0, 1): the red vector points straight up on the right,
# while the left view still shows the turn by 30°.
wait_pixel $((dst + 210)) $((top + 195)) ff0000
expect_pixel $((src + 227)) $((top + 200)) ff0000
expect_pixel $((dst + 227)) $((top + 200)) ffffff
# B is dragged by its own red tip, B·(1, 0) = (Cos60, Sin60), not by the
# product's: to (1, 0), one step, which Ctrl+Z takes back. While the pointer
# is over the transformed view the tip's ring shows around (1, 0), and it
# goes when the pointer leaves.
x0=$((WIN_X + dst + 220)); y0=$((WIN_Y + top + 192))
xdotool mousemove "$x0" "$y0" mousedown 1
for i in 1 2 3 4 5 6; do xdotool mousemove $((x0 + 2 * i)) $((y0 + 3 * i)); sleep 0.05; done
xdotool mouseup 1
wait_label "A=" "B=(1, -√3／2; 0, 1／2)" >/dev/null
wait_pixel $((dst + 239)) $((top + 210)) ff0000
xdotool mousemove $((WIN_X + 5)) $((WIN_Y + 5))
wait_not_pixel $((dst + 239)) $((top + 210)) ff0000
xdotool key ctrl+z
wait_label "A=" "B=(1／2, -√3／2; √3／2, 1／2)" >/dev/null
[ -n "${ICHIJI_SHOT:-}" ] && {
  xdotool mousemove $((WIN_X + 5)) $((WIN_Y + 5)); sleep 0.3; screenshot
  convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$ICHIJI_SHOT"
}

# 「続けるのをやめる」 from the right view's menu, found by its name among the
# menu's items and pressed, as a screen reader's user chooses it.
atspi menu ichiji-henkan 続けるのをやめる \
  xdotool mousemove $((WIN_X + dst + 100)) $((WIN_Y + top + 100)) click 3 ||
  fail "「続けるのをやめる」 could not be chosen from the menu"
# The chain is gone, B stays: the right view turns by 60°, the left is plain.
# The source view shows no unit vectors without a chain; the right one B
# alone, the rotation by 60°, whose red vector ends at about (220, 192).
wait_not_pixel $((src + 227)) $((top + 200)) ff0000
wait_pixel $((dst + 215)) $((top + 201)) ff0000

xdotool key ctrl+z
wait_pixel $((src + 227)) $((top + 200)) ff0000
for _ in 1 2 3 4 5; do xdotool key ctrl+z; done
line=$(wait_label "行列式" "原点のまわりの 30° 回転")
case "$line" in *"A="*) fail "undo left the chain's facts: $line" ;; esac
wait_pixel $((dst + 227)) $((top + 200)) ff0000
[ "$(pixel $((src + 227)) $((top + 200)))" != ff0000 ] || fail "the source view still shows A"
click_at 508 413
app_wait_exit
echo "real window: a chain built by keys, read over AT-SPI, ended from the menu, undone to a single matrix"
