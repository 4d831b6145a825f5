#!/usr/bin/env bash
# The Windows program under Wine at a display scaling of 125 % or 150 %, as a
# new user of such a PC starts it (a Wine prefix whose desktop runs at 120 or
# 144 dpi), against the Linux program at QT_SCALE_FACTOR 1.25 or 1.5:
# - the window takes 1024 x 768 times the scale in screen pixels, frame and
#   all (as the program sizes it at 100 %);
# - the teacher enters the rotation by 30° and places all four figures by
#   clicks; both views are then pixel for pixel those of the Linux program;
# - every caption fits its control as on Linux at that ratio, as both
#   programs report where they draw each caption and how far its glyphs
#   reach: each caption whole on Linux is whole here, and one the layout
#   itself cuts there (a caption wider than its control) is cut no deeper
#   here, give or take a device pixel;
# - «終　了» ends it with status 0.
#   scale_test.sh WINDOWS_EXE LINUX_BINARY SCALE [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/captions.sh"
exe=$1 linux=$2 scale=$3 shots=${4:-$XVFB_WORK/shots}
case "$scale" in
  1.25) dpi=120 ;;
  1.5) dpi=144 ;;
  *) fail "no display scaling $scale (1.25 or 1.5)" ;;
esac
mkdir -p "$shots"
export APP_SCALE=$scale
xvfb_start "$(scaled 1100)x$(scaled 1000)"

# Clicks at the centre of a layout rectangle (left, top, width, height).
at() { click_at "$(scaled $(( $1 * 2 + $3 )) | awk '{print int($1 / 2)}')" \
                "$(scaled $(( $2 * 2 + $4 )) | awk '{print int($1 / 2)}')"; }
key() { at $((353 + $1)) $((451 + $2)) 49 "${3:-49}"; }  # a key of the keypad group
k0() { key 8 176; }
k3() { key 104 128; }
minus() { key 56 176; }
sin() { key 152 32; }
cos() { key 152 80; }
kettei() { key 216 136 89; }
enter_rotation() {
  for top in 32 64 96; do at 464 $((212 + top)) 16 16; done  # triangle, square, cat
  at $((633 + 8)) $((448 + 24)) 81 33   # "a=" of the matrix
  cos; k3; k0; kettei             # a = Cos30
  minus; sin; k3; k0; kettei      # b = -Sin30
  sin; k3; k0; kettei             # c = Sin30
  cos; k3; k0; kettei             # d = Cos30
}
quit() { at 463 396 90 35; }

size=$(scaled 420)
crop_views() {  # NAME: both views of the last screenshot
  convert "$XVFB_WORK/shot.png" -crop "${size}x${size}+$((WIN_X + $(scaled 24)))+$((WIN_Y + $(scaled 21)))" \
    +repage "$shots/$1-source.png"
  convert "$XVFB_WORK/shot.png" -crop "${size}x${size}+$((WIN_X + $(scaled 576)))+$((WIN_Y + $(scaled 21)))" \
    +repage "$shots/$1-transformed.png"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# The Linux program at the same device pixel ratio: its views once they have
# stopped changing.
QT_SCALE_FACTOR=$scale ICHIJI_PRINT_CAPTIONS=1 app_start "$linux"
enter_rotation
previous=""
for _ in $(seq 50); do
  sleep 0.2
  screenshot
  crop_views "linux-$scale"
  now=$(cat "$shots/linux-$scale-source.png" "$shots/linux-$scale-transformed.png" | md5sum)
  [ "$now" = "$previous" ] && break
  previous=$now
done
report_settled "$shots/linux-captions-$scale.txt"
quit
app_wait_exit

# The Windows program, in the prefix of that scaling. Its Wine server runs
# for this test alone and ends with it.
unset QT_QPA_PLATFORM
WINEPREFIX=$("$here/../../packaging/windows/wine-prefix" --dpi "$dpi")
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; xvfb_cleanup' EXIT
ICHIJI_PRINT_CAPTIONS=1 wine_app_start "$exe"
# The window's outer size as the program has it from Windows (with no window
# manager, X shows only the client area inside Windows' frame).
report_settled "$shots/captions-$scale-start.txt"
frame=$(sed -n 's/^frame //p' "$shots/captions-$scale-start.txt")
[ "$frame" = "$(scaled 1024)x$(scaled 768)" ] ||
  fail "the window at $scale is $frame with its frame, not $(scaled 1024)x$(scaled 768)"
[ "$WIDTH" = "$(scaled 1024)" ] || fail "the window's client area at $scale is $WIDTH wide, not $(scaled 1024)"

enter_rotation
for _ in $(seq 100); do
  sleep 0.1
  screenshot
  crop_views "wine-$scale"
  [ "$(differing "$shots/wine-$scale-source.png" "$shots/linux-$scale-source.png")" = 0 ] &&
    [ "$(differing "$shots/wine-$scale-transformed.png" "$shots/linux-$scale-transformed.png")" = 0 ] && break
done
cp "$XVFB_WORK/shot.png" "$shots/wine-$scale.png"
for view in source transformed; do
  n=$(differing "$shots/wine-$scale-$view.png" "$shots/linux-$scale-$view.png")
  [ "$n" = 0 ] || fail "at $scale the $view view under Wine differs from Linux in $n pixels (screenshots in $shots)"
done
report_settled "$shots/captions-$scale.txt"
check_captions "$shots/captions-$scale.txt" "after the entry" "$shots/linux-captions-$scale.txt" \
  >"$XVFB_WORK/check.log" || {
  cat "$XVFB_WORK/check.log" >&2; fail "captions cut off at $scale (reports in $shots)"; }
cat "$XVFB_WORK/check.log"
quit
app_wait_exit
echo "wine at $scale: window $frame; rotation by 30° with all figures, both views" \
  "pixel for pixel as on Linux at QT_SCALE_FACTOR $scale; $(grep -c '^ichiji: caption' "$shots/captions-$scale.txt")" \
  "captions, none cut more than on Linux; quit with status 0"
