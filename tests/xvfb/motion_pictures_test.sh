#!/usr/bin/env bash
# The motion and the clipboard in the real program: "P" plays the transformed
# view from the identity to the rotation by 30 degrees, a screenshot in the
# middle differs from both ends, a key during the motion ends it at once;
# Ctrl+C puts both views on the X clipboard as a PNG, pixel for pixel what
# the screen shows.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
xvfb_start
app_start "$1"

view() {  # view NAME: the transformed view of the last screenshot, as NAME.png
  convert "$XVFB_WORK/shot.png" -crop "420x420+$((WIN_X + $2))+$((WIN_Y + 21))" +repage \
    "$XVFB_WORK/$1.png"
}
differ() {  # differ A B: how many pixels of A.png and B.png differ
  compare -metric AE "$XVFB_WORK/$1.png" "$XVFB_WORK/$2.png" null: 2>&1 || true
}
wait_pixel $((576 + 220)) $((21 + 210)) ff0000  # the red image of (1, 0), to the right
view start 576

# The rotation by 30 degrees, typed: C for Cos, S for Sin, Return commits.
click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix group
xdotool key c 3 0 Return minus s 3 0 Return s 3 0 Return c 3 0 Return
# The image of (0, 1) leans left: (-0.5, 0.866) at about pixel (200, 192).
wait_pixel $((576 + 201)) $((21 + 194)) 0000ff
screenshot
view end 576
[ "$(differ start end)" -gt 1000 ] || fail "the rotation did not change the view"

xdotool key p
sleep 0.8
screenshot
view mid 576
[ -n "${KEEP_SHOTS:-}" ] && cp "$XVFB_WORK/shot.png" "$KEEP_SHOTS/mid-motion.png"
d1=$(differ mid start)
d2=$(differ mid end)
echo "mid-motion: $d1 pixels from the start, $d2 from the end"
[ "$d1" -gt 300 ] && [ "$d2" -gt 300 ] || fail "mid-motion picture not between: $d1 from the start, $d2 from the end"
sleep 2
screenshot
view after 576
[ "$(differ after end)" -eq 0 ] || fail "the motion did not end at the normal picture"

# A key during the motion ends it at once (long before its two seconds).
# Taken as soon as the view shows the end again, which must be well before
# the two seconds are over.
started=$(date +%s%N)
xdotool key p
sleep 0.4
xdotool key Escape
for _ in $(seq 30); do
  screenshot
  view stopped 576
  [ "$(differ stopped end)" -eq 0 ] && break
done
took=$((($(date +%s%N) - started) / 1000000))
[ "$(differ stopped end)" -eq 0 ] || fail "the motion never ended"
[ "$took" -lt 1800 ] || fail "the end came only after $took ms: the key did not end the motion"

# Ctrl+C: both views, side by side, on the clipboard.
view source 24
xdotool key ctrl+c
sleep 0.3
xclip -selection clipboard -t TARGETS -o | grep -qx image/png || fail "no image/png on the clipboard"
xclip -selection clipboard -t image/png -o >"$XVFB_WORK/clip.png"
[ "$(identify -format %wx%h "$XVFB_WORK/clip.png")" = 860x420 ] || fail "clipboard image is $(identify -format %wx%h "$XVFB_WORK/clip.png")"
convert "$XVFB_WORK/clip.png" -crop 420x420+0+0 +repage "$XVFB_WORK/clip1.png"
convert "$XVFB_WORK/clip.png" -crop 420x420+440+0 +repage "$XVFB_WORK/clip2.png"
[ "$(differ clip1 source)" -eq 0 ] || fail "clipboard source view differs from the screen"
[ "$(differ clip2 end)" -eq 0 ] || fail "clipboard transformed view differs from the screen"

# Ctrl+E opens the save dialog; a name typed there with .svg gives the SVG
# of both views, written next to nothing else.
xdotool key ctrl+e
dialog=""
for _ in $(seq 100); do
  dialog=$(xdotool search --onlyvisible --name "図を保存" 2>/dev/null | head -n1 || true)
  [ -n "$dialog" ] && break
  sleep 0.05
done
[ -n "$dialog" ] || fail "no save dialog"
sleep 0.3
xdotool type --delay 20 "$XVFB_WORK/handout.svg"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$XVFB_WORK/handout.svg" ] && break
  sleep 0.05
done
[ -s "$XVFB_WORK/handout.svg" ] || fail "the dialog wrote no file"
head -c 200 "$XVFB_WORK/handout.svg" | grep -q 'width="860" height="420"' ||
  fail "not the SVG of both views: $(head -c 200 "$XVFB_WORK/handout.svg")"
grep -q "$XVFB_WORK" "$XVFB_WORK/handout.svg" && fail "the SVG holds its own path"

click_at 508 413
app_wait_exit
echo "real window: motion mid-way between its ends, ended by a key; clipboard PNG as on screen; SVG saved through the dialog"
