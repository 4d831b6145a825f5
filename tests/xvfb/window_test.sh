#!/usr/bin/env bash
# The built program in a real X server: both views show the grid, and the
# quit button ends the process with status 0.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
xvfb_start
app_start "$1"
screenshot
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# No window manager here: the outer window is the client area.
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 768 ] && [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] ||
  fail "window is ${WIDTH}x${HEIGHT} at $X,$Y"
for view in 24 576; do
  expect_pixel $((view + 210)) 231 000000 "(origin of the view at $view)"
  expect_pixel $((view + 231)) 231 c0c0c0 "(silver pixel right of the origin)"
  expect_pixel $((view + 21)) 31 c0c0c0 "(grid column 21)"
  expect_pixel $((view + 419)) 100 c0c0c0 "(outline column 419)"
done
# The quit button, 463, 396, 90 x 35.
click_at 508 413
app_wait_exit
echo "real window: grid on both views, quit with status 0"
