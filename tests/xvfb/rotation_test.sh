#!/usr/bin/env bash
# A teacher enters the rotation matrix (0, -1; 1, 0) on the keypad of the real
# program; the transformed view then shows the red image of (1, 0) pointing up
# and the blue image of (0, 1) pointing left.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
xvfb_start
app_start "$1"

# Centres of the controls, in client coordinates (group box + child + half size).
key() {  # key LEFT TOP [HEIGHT]: a keypad key in the keypad group at 353, 451
  click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2))
}
k0() { key 8 176; }
k1() { key 8 128; }
minus() { key 56 176; }
kettei() { key 216 136 89; }

click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix group
k0; kettei             # a = 0
minus; k1; kettei      # b = -1
k1; kettei             # c = 1
k0; kettei             # d = 0

view=576; top=21
red=ff0000; blue=0000ff
wait_pixel $((view + 210 - 10)) $((top + 210)) "$blue"
for d in 5 10 15 19; do
  expect_pixel $((view + 210)) $((top + 210 - d)) "$red" "(red image of (1, 0) upwards)"
  expect_pixel $((view + 210 - d)) $((top + 210)) "$blue" "(blue image of (0, 1) to the left)"
done
for d in 5 15; do
  [ "$(pixel $((view + 210 + d)) $((top + 210)))" != "$red" ] || fail "red to the right"
  [ "$(pixel $((view + 210)) $((top + 210 + d)))" != "$blue" ] || fail "blue downwards"
done
click_at 508 413
app_wait_exit
echo "real window: rotation entered on the keypad, unit vector images turned"
