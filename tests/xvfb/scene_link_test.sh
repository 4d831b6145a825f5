#!/usr/bin/env bash
# The real program started with a scene's link. The rotation by 30° of
# y = 1／4x^3 - 3x with all four figures and the invariant lines, given as a
# whole address, opens as that scene: the eight value labels read through the
# accessibility tree (AT-SPI) are the link's texts, and the views and both
# groups are, pixel for pixel, those of the same scene entered by clicks. The
# fragment alone opens the same. A link that is no scene: a message box over
# the window, which otherwise is as at a plain start.
# Runs in a D-Bus session of its own (dbus-run-session).
# Usage: scene_link_test.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
program=$1
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "run me under dbus-run-session"
xvfb_start
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XVFB_WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
trap 'kill "$ATSPI_PID" 2>/dev/null || true; xvfb_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

fragment='v=1&k=1/4,0,-3,0&m=c30,-s30,s30,c30&f=1111&i=1'
link="https://school.example.jp/ichiji/index.html#$fragment"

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
# The figure boxes of 「部品を置く」 (456, 212): triangle, square, cat (the curve is on
# at start); the 不変直線 box.
boxes() { local y; for y in 32 64 96; do click_at $((456 + 8 + 7)) $((212 + y + 8)); done; }
invariant() { click_at $((464 + 8)) $((377 + 8)); }

window_shot() {  # window_shot FILE: the window, the pointer parked on its background
  xdotool mousemove $((WIN_X + 5)) $((WIN_Y + 5))
  sleep 0.3
  screenshot
  convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${WIN_X}+${WIN_Y}" +repage "$1"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# same_regions A B WHAT: the views, the curve's and the matrix's groups alike.
same_regions() {
  local region n
  for region in 420x420+24+21 420x420+576+21 318x257+25+448 360x257+633+448; do
    convert "$1" -crop "$region" +repage "$XVFB_WORK/a.png"
    convert "$2" -crop "$region" +repage "$XVFB_WORK/b.png"
    n=$(differing "$XVFB_WORK/a.png" "$XVFB_WORK/b.png")
    [ "$n" = "0" ] || fail "$3: $n pixels of $region differ"
  done
}
quit() { click_at 508 413; app_wait_exit; }

# The eight value labels by their places: the curve's a..d in the group at
# (25, 448), the matrix's in the group at (633, 448).
value_labels() {
  local tree="$XVFB_WORK/tree" out="" x y spot
  for _ in $(seq 50); do
    /usr/bin/python3 "$here/atspi_extents.py" ichiji-henkan >"$tree" 2>/dev/null &&
      grep -q "決定" "$tree" && break
    sleep 0.1
  done
  for spot in "$((25 + 24)) $((448 + 120)) 49" "$((25 + 96)) $((448 + 120)) 49" \
              "$((25 + 168)) $((448 + 120)) 49" "$((25 + 240)) $((448 + 120)) 49" \
              "$((633 + 8)) $((448 + 56)) 81" "$((633 + 96)) $((448 + 56)) 81" \
              "$((633 + 184)) $((448 + 56)) 81" "$((633 + 272)) $((448 + 56)) 81"; do
    set -- $spot
    x=$((WIN_X + $1)); y=$((WIN_Y + $2))
    out+=$(awk -F'\t' -v e="$x $y $3 33" '$1 == "label" && $3 == e { print $2; exit }' "$tree")"|"
  done
  echo "$out"
}

# 1. The scene entered by clicks.
app_start "$program"
k1; waru; k4; kettei; k0; kettei; minus; k3; kettei; k0; kettei
cos; k3; k0; kettei; minus; sin; k3; k0; kettei; sin; k3; k0; kettei; cos; k3; k0; kettei
boxes; invariant
view=576; top=21
wait_pixel $((view + 227)) $((top + 200)) ff0000
window_shot "$XVFB_WORK/clicks.png"
quit

# 2. The same scene from the whole address on the command line.
app_start "$program" "$link"
wait_pixel $((view + 227)) $((top + 200)) ff0000
labels=$(value_labels)
[ "$labels" = "1／4|0|-3|0|Cos30|-Sin30|Sin30|Cos30|" ] || fail "labels from the link: $labels"
[ "$(xdotool getwindowname "$WIN")" = "一次変換" ] || fail "title: $(xdotool getwindowname "$WIN")"
window_shot "$XVFB_WORK/link.png"
same_regions "$XVFB_WORK/clicks.png" "$XVFB_WORK/link.png" "opened from the link"
quit

# 3. The fragment alone, with its '#'.
app_start "$program" "#$fragment"
wait_pixel $((view + 227)) $((top + 200)) ff0000
window_shot "$XVFB_WORK/fragment.png"
same_regions "$XVFB_WORK/clicks.png" "$XVFB_WORK/fragment.png" "opened from the fragment"
quit

# 4. A plain start, and a start with a link that is no scene (eight texts
# where the matrix has four): a message box, then the window as plain.
app_start "$program"
window_shot "$XVFB_WORK/plain.png"
quit
app_start "$program" "https://school.example.jp/ichiji/index.html#v=1&k=0,1,0,0&m=1,0,0,1,0,1,1,0&f=1111"
seen=0
for _ in $(seq 50); do
  seen=$(xdotool search --onlyvisible --name "一次変換" 2>/dev/null | wc -l)
  [ "$seen" -ge 2 ] && break
  sleep 0.1
done
[ "$seen" -ge 2 ] || fail "no message box over the window for a link that is no scene"
box=$(xdotool search --onlyvisible --name "一次変換" | grep -v "^$WIN\$" | head -n1)
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --name "一次変換" 2>/dev/null | wc -l)" -eq 1 ] && break
  sleep 0.1
done
window_shot "$XVFB_WORK/refused.png"
n=$(differing "$XVFB_WORK/plain.png" "$XVFB_WORK/refused.png")
[ "$n" = "0" ] || fail "after a refused link, $n pixels of the window differ from a plain start"
quit
echo "real window: a scene from a whole link and from its fragment as clicked, labels the link's texts; a refused link"
