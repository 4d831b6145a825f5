#!/usr/bin/env bash
# The built program in a real X server: both views show the grid, the curve
# and, on the right, the transformed grid; the quit button ends the process
# with status 0.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
xvfb_start
app_start "$1"
wait_pixel $((576 + 231)) $((21 + 189)) ff00ff  # the transformed view painted too
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# No window manager here: the outer window is the client area.
[ "$WIDTH" -eq 1024 ] && [ "$HEIGHT" -eq 768 ] && [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] ||
  fail "window is ${WIDTH}x${HEIGHT} at $X,$Y"
# The source view: the grid with black axes, silver right of the origin.
src=24
expect_pixel $((src + 210)) $((21 + 300)) 000000 "(vertical axis below the origin)"
expect_pixel $((src + 231)) $((21 + 210)) c0c0c0 "(silver pixel right of the origin)"
expect_pixel $((src + 21)) $((21 + 10)) c0c0c0 "(grid column 21)"
expect_pixel $((src + 419)) $((21 + 100)) c0c0c0 "(outline column 419)"
# The transformed view under the identity: grid images over the grid, and
# the unit vector images from the centre.
dst=576
expect_pixel $((dst + 210)) $((21 + 300)) 00ff00 "(image of x = 0)"
expect_pixel $((dst + 21)) $((21 + 10)) 00ff00 "(image of x = -9)"
expect_pixel $((dst + 220)) $((21 + 210)) ff0000 "(image of (1, 0))"
expect_pixel $((dst + 210)) $((21 + 200)) 0000ff "(image of (0, 1))"
# Both views show the parabola y = x^2 through (1, 1) at pixel (231, 189).
expect_pixel $((src + 231)) $((21 + 189)) ff00ff "(curve on the source view)"
expect_pixel $((dst + 231)) $((21 + 189)) ff00ff "(curve on the transformed view)"
# The quit button, 463, 396, 90 x 35.
click_at 508 413
app_wait_exit
echo "real window: grid on both views, quit with status 0"
