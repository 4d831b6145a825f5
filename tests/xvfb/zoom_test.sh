#!/usr/bin/env bash
# The zoom in the real program: Ctrl+plus from 100 % to 150 % grows the window
# to 1536 x 1152 and puts every control at its zoomed place (read from the
# accessibility tree, AT-SPI), the views drawn at the zoomed size; the next
# start comes back at 150 %; Ctrl+minus and Ctrl+0 step back to the layout of
# 100 %. Runs in a D-Bus session of its own (dbus-run-session).
# Usage: zoom_test.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
program=$1
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "run me under dbus-run-session"
xvfb_start 1600x1200
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XVFB_WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
trap 'kill "$ATSPI_PID" 2>/dev/null || true; xvfb_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

tree() {  # the accessibility tree, retried while the program registers
  for _ in $(seq 50); do
    /usr/bin/python3 "$here/atspi_extents.py" ichiji-henkan >"$XVFB_WORK/tree" 2>/dev/null &&
      grep -q "決定" "$XVFB_WORK/tree" && return 0
    sleep 0.1
  done
  fail "no accessibility tree of the program"
}
Z() { APP_SCALE=$zoom scaled "$1"; }
# expect_place NAME PARENT_LEFT PARENT_TOP LEFT TOP WIDTH HEIGHT: the control's
# extents at the zoom, its edges scaled within its parent.
expect_place() {
  local name=$1 pl=$2 pt=$3 l=$4 t=$5 w=$6 h=$7 want got
  local x=$(( $(Z "$pl") + $(Z "$l") )) y=$(( $(Z "$pt") + $(Z "$t") ))
  want="$((WIN_X + x)) $((WIN_Y + y)) $(( $(Z $((l + w))) - $(Z "$l") )) $(( $(Z $((t + h))) - $(Z "$t") ))"
  got=$(awk -F'\t' -v n="$name" '$2 == n { print $3; exit }' "$XVFB_WORK/tree")
  [ "$got" = "$want" ] || fail "at $zoom: $name at ($got), expected ($want)"
}
expect_layout() {
  tree
  expect_place "決定" 353 451 216 136 49 89
  expect_place "終　了" 0 0 463 396 90 35
  expect_place "部品を置く" 0 0 456 212 113 161
  expect_place "a=" 25 448 24 88 49 33
  expect_place "変換後→" 0 0 544 24 25 97
  expect_place "行列の成分" 0 0 633 448 360 257
}
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  echo "${WIDTH}x${HEIGHT}"
}
wait_size() {
  for _ in $(seq 50); do [ "$(window_size)" = "$1" ] && return 0; sleep 0.1; done
  fail "window is $(window_size), expected $1"
}
press() { xdotool key --window "$WIN" "$1"; }

zoom=1
app_start "$program"
xdotool windowfocus "$WIN" 2>/dev/null || true
expect_layout
press ctrl+plus
press ctrl+equal
zoom=1.5
wait_size 1536x1152
expect_layout
# The source view's silver outline at its zoomed corner, its first grid line
# 2 pixels wide (round(1.5)) one unit in.
wait_pixel "$(Z 24)" "$(Z 21)" c0c0c0
expect_pixel $(( $(Z 24) + 32 )) $(( $(Z 21) + 100 )) c0c0c0
expect_pixel $(( $(Z 24) + 31 )) $(( $(Z 21) + 100 )) c0c0c0
expect_pixel $(( $(Z 24) + 30 )) $(( $(Z 21) + 100 )) ffffff
expect_pixel $(( $(Z 24) + 33 )) $(( $(Z 21) + 100 )) ffffff
grep -q "zoom=150" "$XDG_CONFIG_HOME/ichiji-henkan/ichiji-henkan.conf" ||
  fail "the zoom was not kept: $(cat "$XDG_CONFIG_HOME/ichiji-henkan/ichiji-henkan.conf" 2>&1)"
click_at "$(Z $((463 + 45)))" "$(Z $((396 + 17)))"  # 終　了
app_wait_exit

# The next start: at 150 % again.
APP_SCALE=1.5 app_start "$program"
xdotool windowfocus "$WIN" 2>/dev/null || true
wait_size 1536x1152
expect_layout
press ctrl+minus
zoom=1.25
wait_size 1280x960
expect_layout
press ctrl+0
zoom=1
wait_size 1024x768
expect_layout
wait_pixel 24 21 c0c0c0
click_at 508 413
app_wait_exit
grep -q "zoom=100" "$XDG_CONFIG_HOME/ichiji-henkan/ichiji-henkan.conf" || fail "100 % not kept"
echo "real window: Ctrl+plus to 150 % (1536 x 1152, controls at their zoomed places), kept for the next start, Ctrl+minus and Ctrl+0 back"
