#!/usr/bin/env bash
# The real program on a screen of device pixel ratio SCALE (QT_SCALE_FACTOR):
# the teacher places every figure and enters the rotation by 30 degrees on the
# keypad; both views on the screen are then, pixel for pixel, what the repaint
# pass draws at the device size (a plain QPainter port of it, drawn by
# render_views), so every line is drawn at device pixels: the grid lines all
# round(SCALE) wide, the curve and the figures not enlarged blocks.
# Usage: device_scale_test.sh PROGRAM RENDER_VIEWS SCALE [SHOT.png]
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
render=$2
export APP_SCALE=$3
shot_out=${4:-}
# Room for the 1024 x 768 window at the ratio.
xvfb_start "$(scaled 1100)x$(scaled 850)"
export QT_SCALE_FACTOR=$APP_SCALE
app_start "$program"

# Clicks at the centre of a layout rectangle, in screen pixels.
at() { click_at "$(scaled $(( $1 * 2 + $3 )) | awk '{print int($1 / 2)}')" \
                "$(scaled $(( $2 * 2 + $4 )) | awk '{print int($1 / 2)}')"; }
key() { at $((353 + $1)) $((451 + $2)) 49 "${3:-49}"; }  # a key of the keypad group
digit() { case $1 in 0) key 8 176;; 3) key 104 128;; esac; }
sinkey() { key 152 32; }
coskey() { key 152 80; }
minus() { key 56 176; }
kettei() { key 216 136 89; }

# The triangle, the square and the cat (the curve is checked from the start).
for top in 32 64 96; do click_at "$(scaled $((456 + 15)))" "$(scaled $((212 + top + 8)))"; done
at $((633 + 8)) $((448 + 24)) 81 33   # "a=" of the matrix
coskey; digit 3; digit 0; kettei          # a = Cos30
minus; sinkey; digit 3; digit 0; kettei   # b = -Sin30
sinkey; digit 3; digit 0; kettei          # c = Sin30
coskey; digit 3; digit 0; kettei          # d = Cos30

size=$(scaled 420)
"$render" "$size" "$APP_SCALE" 1111 "$XVFB_WORK/ref1.png" "$XVFB_WORK/ref2.png" \
  0 1 0 0 Cos30 -Sin30 Sin30 Cos30 || fail "render_views failed"
view() {  # view LEFT OUT: the view at layout (LEFT, 21) from the last screenshot
  convert "$XVFB_WORK/shot.png" -crop "${size}x${size}+$((WIN_X + $(scaled "$1")))+$((WIN_Y + $(scaled 21)))" \
    +repage -type TrueColor "$2"
}
differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 || true; }
same=""
for _ in $(seq 100); do
  screenshot
  view 24 "$XVFB_WORK/v1.png"
  view 576 "$XVFB_WORK/v2.png"
  if [ "$(differ "$XVFB_WORK/v1.png" "$XVFB_WORK/ref1.png")" = 0 ] &&
     [ "$(differ "$XVFB_WORK/v2.png" "$XVFB_WORK/ref2.png")" = 0 ]; then
    same=yes
    break
  fi
  sleep 0.1
done
[ -n "$same" ] || fail "views at ratio $APP_SCALE differ from the pass at device pixels:" \
  "$(differ "$XVFB_WORK/v1.png" "$XVFB_WORK/ref1.png") and" \
  "$(differ "$XVFB_WORK/v2.png" "$XVFB_WORK/ref2.png") pixels"

# The grid lines crossed by the row half a unit below the x-axis of the
# source view: every line of one width, round(SCALE); only the grid's colours.
row=$(( $(scaled 210) + $(scaled 420) / 40 ))
widths=$(convert "$XVFB_WORK/v1.png" -crop "${size}x1+0+${row}" +repage txt:- |
  awk -F'[ ,:]+' 'NR > 1 { print $1, $NF }' | awk -v size="$size" '
    { grid = ($2 == "silver" || $2 == "black" || $2 == "#C0C0C0" || $2 == "#000000") }
    grid && !run { run = 1; n = 0; first = $1 }
    grid { n++ }
    !grid && run { run = 0; if (first > 3 && first < size - 4) print n }')
[ -n "$widths" ] || fail "no grid line found in row $row"
want=$(scaled 1)
for w in $widths; do [ "$w" = "$want" ] || fail "a grid line $w pixels wide, not $want: $widths"; done
[ -n "$shot_out" ] && cp "$XVFB_WORK/shot.png" "$shot_out"
at 463 396 90 35   # 終　了
app_wait_exit
echo "real window at ratio $APP_SCALE: both views pixel for pixel at device pixels; grid lines $want wide"
