#!/usr/bin/env bash
# The keyboard and lesson files in the real program. The rotation by 30° of
# y = 1／4x^3 - 3x, typed on the keyboard with xdotool, gives the very screen
# that clicks on the keypad give. Started with a lesson file, the program
# opens at its first scene, and PageDown shows the second: that same rotation.
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
lesson="$here/../../examples/first-lesson.ichiji"
[ -f "$lesson" ] || fail "no example lesson at $lesson"
xvfb_start

key() {  # key LEFT TOP [HEIGHT]: a keypad key in the keypad group at 353, 451
  click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2))
}
k0() { key 8 176; }
k1() { key 8 128; }
k3() { key 104 128; }
k4() { key 8 80; }
minus() { key 56 176; }
waru() { key 104 176; }
sin() { key 152 32; }
cos() { key 152 80; }
kettei() { key 216 136 89; }
# The figure boxes of 「部品を置く」 (456, 212): triangle, square, cat.
boxes() { local y; for y in 32 64 96; do click_at $((456 + 8 + 7)) $((212 + y + 8)); done; }

# Parks the pointer on the window's background, so that no control shows
# the pointer over it, and takes a picture of the whole window.
window_shot() {  # window_shot FILE
  xdotool mousemove $((WIN_X + 5)) $((WIN_Y + 5))
  sleep 0.3
  screenshot
  convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$1"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
quit() { click_at 508 413; app_wait_exit; }

# 1. By clicks.
app_start "$1"
k1; waru; k4; kettei; k0; kettei; minus; k3; kettei; k0; kettei
cos; k3; k0; kettei; minus; sin; k3; k0; kettei; sin; k3; k0; kettei; cos; k3; k0; kettei
boxes
view=576; top=21
# The red image of (1, 0) turned by 30 degrees: about (227, 200) in the view.
wait_pixel $((view + 227)) $((top + 200)) ff0000
window_shot "$XVFB_WORK/clicks.png"
quit

# 2. By the keyboard: the same texts, Enter for 決定, "s" and "c" for Sin and Cos.
app_start "$1"
xdotool windowfocus --sync "$WIN"
xdotool type --delay 30 "1/4"
xdotool key Return
for text in 0 -3 0 c30 -s30 s30 c30; do
  xdotool type --delay 30 -- "$text"
  xdotool key Return
done
boxes
wait_pixel $((view + 227)) $((top + 200)) ff0000
window_shot "$XVFB_WORK/keys.png"
n=$(differing "$XVFB_WORK/clicks.png" "$XVFB_WORK/keys.png")
[ "$n" = "0" ] || fail "typed on the keyboard, $n pixels differ from the clicked entry"
quit

# 3. A lesson from the command line, then PageDown.
app_start "$1" "$lesson"
name=$(xdotool getwindowname "$WIN")
[ "$name" = "一次変換 — 回転と対称移動 (1/5) 恒等変換" ] || fail "title at the start: $name"
# The first scene is the identity: the red image of (1, 0) lies along the axis.
wait_pixel $((view + 220)) $((top + 210)) ff0000
xdotool windowfocus --sync "$WIN"
xdotool key Next
for _ in $(seq 50); do
  name=$(xdotool getwindowname "$WIN")
  [ "$name" = "一次変換 — 回転と対称移動 (2/5) 30°の回転" ] && break
  sleep 0.1
done
[ "$name" = "一次変換 — 回転と対称移動 (2/5) 30°の回転" ] || fail "title after PageDown: $name"
wait_pixel $((view + 227)) $((top + 200)) ff0000
window_shot "$XVFB_WORK/lesson.png"
# The views, the curve's and the matrix's groups are the rotation entered by
# hand (the keypad and the boxes differ only in which control has the focus).
for region in 420x420+24+21 420x420+576+21 318x257+25+448 360x257+633+448; do
  convert "$XVFB_WORK/clicks.png" -crop "$region" +repage "$XVFB_WORK/a.png"
  convert "$XVFB_WORK/lesson.png" -crop "$region" +repage "$XVFB_WORK/b.png"
  n=$(differing "$XVFB_WORK/a.png" "$XVFB_WORK/b.png")
  [ "$n" = "0" ] || fail "scene 2 of the lesson: $n pixels of $region differ from the clicked entry"
done
quit

# 4. A file that is not a lesson: the window comes up as at every start (the
# first paint is awaited by app_start), and a message box over it says why.
printf '{"version": 1, "title": "t", "scenes": "none"}' >"$XVFB_WORK/bad.ichiji"
app_start "$1" "$XVFB_WORK/bad.ichiji"
boxes_seen=0
for _ in $(seq 50); do
  boxes_seen=$(xdotool search --onlyvisible --name "一次変換" 2>/dev/null | wc -l)
  [ "$boxes_seen" -ge 2 ] && break
  sleep 0.1
done
[ "$boxes_seen" -ge 2 ] || fail "no message box over the window for a file that is not a lesson"
[ "$(xdotool getwindowname "$WIN")" = "一次変換" ] || fail "the refused lesson changed the title"
box=$(xdotool search --onlyvisible --name "一次変換" | grep -v "^$WIN\$" | head -n1)
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --name "一次変換" 2>/dev/null | wc -l)" -eq 1 ] && break
  sleep 0.1
done
quit
echo "real window: the rotation typed on the keyboard as clicked; the lesson at scenes 1 and 2; a refused file"
