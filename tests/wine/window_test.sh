#!/usr/bin/env bash
# The Windows program under Wine, in a real X server, against the Linux
# program: a teacher enters the rotation by 30° (a = Cos30, b = -Sin30,
# c = Sin30, d = Cos30) and places all four figures, by clicks on both; the
# two views of the Windows program are then pixel for pixel those of the Linux
# program, and «終　了» ends each with status 0.
#   window_test.sh WINDOWS_EXE LINUX_BINARY [SHOTS_DIR]
# SHOTS_DIR keeps the screenshots (to look at them, and when the test fails).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1 linux=$2 shots=${3:-$XVFB_WORK/shots}
mkdir -p "$shots"
xvfb_start

# Centres of the controls, in client coordinates (group box + child + half size).
key() { click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2)); }  # the keypad group
k0() { key 8 176; }
k3() { key 104 128; }
minus() { key 56 176; }
sin() { key 152 32; }
cos() { key 152 80; }
kettei() { key 216 136 89; }
figure() { click_at $((456 + 8 + 8)) $((212 + $1 + 8)); }  # a box of 「部品を置く」

enter_rotation() {
  click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix
  cos; k3; k0; kettei             # a = Cos30
  minus; sin; k3; k0; kettei      # b = -Sin30
  sin; k3; k0; kettei             # c = Sin30
  cos; k3; k0; kettei             # d = Cos30
  figure 32; figure 64; figure 96  # triangle, square, cat (the curve is placed already)
}

# The two views of the last screenshot, cropped: NAME-source.png, NAME-transformed.png.
crop_views() {
  convert "$XVFB_WORK/shot.png" -crop "420x420+$((WIN_X + 24))+$((WIN_Y + 21))" +repage \
    "$shots/$1-source.png"
  convert "$XVFB_WORK/shot.png" -crop "420x420+$((WIN_X + 576))+$((WIN_Y + 21))" +repage \
    "$shots/$1-transformed.png"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The Linux program: its views once they have stopped changing.
app_start "$linux"
enter_rotation
previous=""
for _ in $(seq 50); do
  sleep 0.2
  screenshot
  crop_views linux
  now=$(cat "$shots/linux-source.png" "$shots/linux-transformed.png" | md5sum)
  [ "$now" = "$previous" ] && break
  previous=$now
done
cp "$XVFB_WORK/shot.png" "$shots/linux.png"
click_at 508 413
app_wait_exit

# The Windows program. Qt there has its own platform; the window's place
# varies from run to run, so it is read, not assumed.
unset QT_QPA_PLATFORM
wine_app_start "$exe"
echo "wine: window painted $(( ($(date +%s%N) - WINE_STARTED) / 1000000 )) ms after the start"
enter_rotation
for _ in $(seq 100); do
  sleep 0.1
  screenshot
  crop_views wine
  [ "$(differing "$shots/wine-source.png" "$shots/linux-source.png")" = 0 ] &&
    [ "$(differing "$shots/wine-transformed.png" "$shots/linux-transformed.png")" = 0 ] && break
done
cp "$XVFB_WORK/shot.png" "$shots/wine.png"
for view in source transformed; do
  n=$(differing "$shots/wine-$view.png" "$shots/linux-$view.png")
  [ "$n" = 0 ] || fail "the $view view under Wine differs from Linux in $n pixels (screenshots in $shots)"
done
click_at 508 413
app_wait_exit
echo "wine: rotation by 30° with all figures, both views pixel for pixel as on Linux, quit with status 0"
