#!/usr/bin/env bash
# The language switched in the real program while a lesson is open: the
# lesson «回転と対称移動» at its second scene, the rotation by 45° set from its
# dialog (key K) on top of it; Ctrl+Shift+L gives the English window with the
# views pixel for pixel as they were and the lesson still at its second scene;
# Ctrl+Z then takes back the rotation (the scene's own views again), and
# Ctrl+Shift+L once more gives the Japanese window of that scene.
#   language_switch_test.sh BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
app=$1
lesson=$(realpath "$here/../../examples/first-lesson.ichiji")
xvfb_start

# The two views of a new screenshot, as one picture: NAME.png.
views() {
  screenshot
  convert "$XVFB_WORK/shot.png" \
    \( -clone 0 -crop "420x420+$((WIN_X + 24))+$((WIN_Y + 21))" \) \
    \( -clone 0 -crop "420x420+$((WIN_X + 576))+$((WIN_Y + 21))" \) \
    -delete 0 +append +repage "$XVFB_WORK/$1.png"
}
differ() { compare -metric AE "$XVFB_WORK/$1.png" "$XVFB_WORK/$2.png" null: 2>&1 || true; }
# Until the window's title holds $1, at most about five seconds.
title_holds() {
  local t=""
  for _ in $(seq 100); do
    t=$(xdotool getwindowname "$WIN")
    case "$t" in *"$1"*) echo "$t"; return 0 ;; esac
    sleep 0.05
  done
  fail "the window's title is «$t», not one with «$1»"
}
# Until the views differ from NAME's in more (more) or no (same) pixels.
views_become() {
  for _ in $(seq 50); do
    views now
    d=$(differ now "$2")
    if [ "$1" = same ] && [ "$d" = 0 ]; then return 0; fi
    if [ "$1" = other ] && [ "$d" != 0 ]; then return 0; fi
    sleep 0.1
  done
  fail "the views did not become $1 than $2's ($d pixels differ)"
}

app_start "$app" --lang ja "$lesson"
xdotool windowfocus --sync "$WIN"
xdotool key Next
title_holds "(2/" >/dev/null
sleep 0.3
views scene
# The rotation by 45°, one step of undo.
xdotool key k
sleep 0.5
xdotool type 45
xdotool key Return
views_become other scene
views rotated

xdotool key ctrl+shift+l
english=$(title_holds "Linear Transformations")
case "$english" in *"(2/"*) ;; *) fail "the English window's title «$english» lost the lesson's scene" ;; esac
views_become same rotated
echo "switch: «$english»: the views as before the switch"

xdotool key ctrl+z
views_become same scene
echo "switch: Ctrl+Z after the switch took back the rotation: the scene's own views"

xdotool key ctrl+shift+l
japanese=$(title_holds "一次変換")
case "$japanese" in *"回転と対称移動 (2/"*) ;; *) fail "the Japanese window's title is «$japanese»" ;; esac
views_become same scene
echo "switch: back in Japanese «$japanese», the same scene"
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=""
