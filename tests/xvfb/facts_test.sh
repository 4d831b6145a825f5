#!/usr/bin/env bash
# A teacher enters the reflection (0, 1; 1, 0) on the keypad of the real
# program. A screen reader then reads the facts line through the
# accessibility tree (AT-SPI); switching on 「不変直線」 draws y = x and y = -x
# in orange across both views.
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(dirname "$0")
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
app_start "$1"

key() {  # key LEFT TOP [HEIGHT]: a keypad key in the keypad group at 353, 451
  click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2))
}
k0() { key 8 176; }
k1() { key 8 128; }
kettei() { key 216 136 89; }

click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix group
k0; kettei; k1; kettei; k1; kettei; k0; kettei

line=""
for _ in $(seq 100); do
  line=$(atspi name ichiji-henkan label "行列式" || true)
  case "$line" in *"行列式 -1"*) break ;; esac
  sleep 0.1
done
echo "facts line: $line"
for part in "行列式 -1" "向きは裏返る" "直線 y=x に関する対称移動" "y=x" "y=-x"; do
  case "$line" in *"$part"*) ;; *) fail "facts line lacks «$part»: $line" ;; esac
done
[ "$(atspi name ichiji-henkan "check box" "不変直線")" = "不変直線" ] || fail "no 不変直線 box"

orange=ff8000
src=24; dst=576; top=21
screenshot
for v in $src $dst; do
  [ "$(pixel $((v + 60)) $((top + 60)))" != "$orange" ] || fail "orange before the box is on"
done
click_at $((464 + 8)) $((377 + 8))  # the 不変直線 box
wait_pixel $((src + 60)) $((top + 60)) "$orange"
screenshot
for v in $src $dst; do
  for d in 20 60 100 330 380 410; do
    expect_pixel $((v + d)) $((top + d)) "$orange" "(y=-x)"
    expect_pixel $((v + d)) $((top + 420 - d)) "$orange" "(y=x)"
  done
  expect_pixel $((v + 60)) $((top + 100)) ffffff "(off the lines)"
done
[ -n "${ICHIJI_SHOT:-}" ] && cp "$XVFB_WORK/shot.png" "$ICHIJI_SHOT"
click_at 508 413
app_wait_exit
echo "real window: reflection's facts read over AT-SPI, its invariant lines on both views"
