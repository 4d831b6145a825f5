#!/usr/bin/env bash
# The worksheet to a printer from the Windows program under Wine, in a real X
# server, as a teacher presses Ctrl+Shift+P (「プリントを印刷…」):
# - on a PC with a printer (a Wine prefix of its own whose default printer
#   writes to a file), after entering the rotation by 30°: Windows' own print
#   dialog opens over the window, found by its title (its screenshot shows
#   that printer chosen);
#   its Cancel closes it, no message follows and both views are pixel for
#   pixel as before; its OK prints: the file printer asks for a file's name
#   and writes PostScript of A4 pages there, each page begun and ended; and
#   «終　了» still ends the program with status 0;
# - on a PC with no printer (the project's prefix): a message says so and
#   points to the PDF; its OK closes it and nothing else changes.
#   print_dialog_test.sh WINDOWS_EXE [SHOTS_DIR]
# SHOTS_DIR keeps the screenshots (print-dialog.png shows the dialog,
# no-printer.png the message).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$1 shots=${2:-$XVFB_WORK/shots}
mkdir -p "$shots"
xvfb_start
unset QT_QPA_PLATFORM

key() { click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2)); }  # the keypad group
k0() { key 8 176; }
k3() { key 104 128; }
minus() { key 56 176; }
sin() { key 152 32; }
cos() { key 152 80; }
kettei() { key 216 136 89; }
enter_rotation() {
  click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix
  cos; k3; k0; kettei             # a = Cos30
  minus; sin; k3; k0; kettei      # b = -Sin30
  sin; k3; k0; kettei             # c = Sin30
  cos; k3; k0; kettei             # d = Cos30
}
# Both views of the last screenshot side by side, as one picture: NAME.png
# (the controls between them are left out: the pointer's hover may light one).
crop_views() {
  convert "$XVFB_WORK/shot.png" \
    \( -clone 0 -crop "420x420+$((WIN_X + 24))+$((WIN_Y + 21))" +repage \) \
    \( -clone 0 -crop "420x420+$((WIN_X + 576))+$((WIN_Y + 21))" +repage \) \
    -delete 0 +append "$shots/$1.png"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The visible windows with a title, one "ID TITLE" a line.
titled_windows() {
  local id name
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -n "$name" ] && echo "$id $name"
  done
}

# Waits until the views stop changing; keeps them as NAME.png.
settled_views() {
  local previous="" now
  for _ in $(seq 100); do
    sleep 0.1
    screenshot
    crop_views "$1"
    now=$(md5sum <"$shots/$1.png")
    [ "$now" = "$previous" ] && return 0
    previous=$now
  done
  fail "the views never stopped changing"
}
# new_window TITLE...: waits for a visible window that was not open at the
# last `titled_windows >"$XVFB_WORK/windows-before"`, titled one of TITLE;
# sets NEW_WINDOW and its geometry (X, Y, WIDTH, HEIGHT).
new_window() {
  NEW_WINDOW=""
  for _ in $(seq 300); do
    NEW_WINDOW=$(titled_windows | grep -vxF -f "$XVFB_WORK/windows-before" |
      awk -v titles=" $* " '{ id = $1; $1 = ""; sub(/^ /, "") }
        index(titles, " " $0 " ") { print id; exit }' || true)
    [ -n "$NEW_WINDOW" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended: $(cat "$XVFB_WORK/app.log")"
    sleep 0.1
  done
  [ -n "$NEW_WINDOW" ] || fail "no window titled «$*» appeared; windows now: $(titled_windows | tr '\n' ';')"
  eval "$(xdotool getwindowgeometry --shell "$NEW_WINDOW")"
}
# Screenshots until the new window's area is painted and still: SHOTS/NAME.png.
keep_window_shot() {
  local previous="" now
  for _ in $(seq 50); do
    sleep 0.1
    screenshot
    now=$(convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage rgb:- | md5sum)
    [ "$now" = "$previous" ] && break
    previous=$now
  done
  cp "$XVFB_WORK/shot.png" "$shots/$1.png"
}
# close_with KEY: the key to the new window; waits until it is gone, then
# checks that no other window took its place and the views are as before.
close_with() {
  xdotool windowfocus --sync "$NEW_WINDOW" 2>/dev/null || true
  xdotool key "$1"
  local gone="" extra n
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$NEW_WINDOW" || { gone=1; break; }
    sleep 0.1
  done
  [ -n "$gone" ] || fail "the window stayed open after $1"
  for _ in $(seq 20); do
    sleep 0.1
    extra=$(titled_windows | grep -vxF -f "$XVFB_WORK/windows-before" || true)
    [ -z "$extra" ] || fail "after $1 a window is open: $extra"
  done
  screenshot
  crop_views print-after
  n=$(differing "$shots/print-after.png" "$shots/print-before.png")
  [ "$n" = 0 ] || fail "after $1 the views differ from before in $n pixels (screenshots in $shots)"
}
press_print() {
  titled_windows >"$XVFB_WORK/windows-before"
  xdotool windowfocus --sync "$WIN" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+shift+p
}

# With a printer: the dialog, then Cancel.
WINEPREFIX=$("$here/../../packaging/windows/wine-prefix" --printer)
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; xvfb_cleanup' EXIT
wine_app_start "$exe"
enter_rotation
settled_views print-before
press_print
# Wine's comdlg32 titles its dialog as Windows does: "Print", 「印刷」 in Japanese.
new_window Print 印刷
title=$(xdotool getwindowname "$NEW_WINDOW")
echo "wine: Ctrl+Shift+P opened Windows' print dialog «$title» (${WIDTH} x ${HEIGHT})"
keep_window_shot print-dialog
close_with Escape
echo "wine: its Cancel closed it, no message, both views unchanged"

# Printed: OK (Return stays in the printer's list), then the port FILE: asks
# for the file's name; the file is PostScript of A4 pages, each ended.
press_print
new_window Print 印刷
xdotool mousemove $((X + 300)) $((Y + 256)) click 1  # OK, at Wine's layout of the dialog
new_window "Print to File"
ps="$XVFB_WORK/sheet.ps"
xdotool windowfocus --sync "$NEW_WINDOW" 2>/dev/null || true
xdotool type --delay 10 "Z:${ps//\//\\}"
xdotool key Return
for _ in $(seq 300); do
  [ -f "$ps" ] && [ "$(tail -n 1 "$ps" | tr -d '\r')" = "%%EOF" ] && break
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended while printing: $(cat "$XVFB_WORK/app.log")"
  sleep 0.1
done
[ -f "$ps" ] || fail "nothing was printed to $ps"
cp "$ps" "$shots/printed.ps"
head -n 1 "$ps" | grep -q '^%!PS-Adobe-3' || fail "the printed file is no PostScript: $(head -c 80 "$ps")"
grep -q '^%%BeginFeature: \*PageSize A4' "$ps" || fail "the printed pages are not A4"
pages=$(sed -n 's/^%%Pages: \([0-9][0-9]*\)\r\{0,1\}$/\1/p' "$ps")
[ -n "$pages" ] && [ "$pages" -ge 1 ] || fail "the printed file names no pages"
[ "$(grep -c '^%%Page: ' "$ps")" = "$pages" ] && [ "$(grep -c '^showpage' "$ps")" = "$pages" ] ||
  fail "the printed file's $pages pages are not each begun and ended"
# The sheet drew on its first page (the views in vectors are most of the file).
first=$(awk '/^%%Page: 1 /{on=1; next} /^%%Page: /{on=0} on' "$ps" | wc -c)
[ "$first" -gt 100000 ] || fail "the first printed page holds only $first bytes"
NEW_WINDOW=""
for _ in $(seq 20); do
  sleep 0.1
  extra=$(titled_windows | grep -vxF -f "$XVFB_WORK/windows-before" || true)
  [ -z "$extra" ] || fail "after printing a window is open: $extra"
done
screenshot
crop_views print-after
n=$(differing "$shots/print-after.png" "$shots/print-before.png")
[ "$n" = 0 ] || fail "after printing the views differ from before in $n pixels (screenshots in $shots)"
click_at 508 413
app_wait_exit
echo "wine: OK printed $pages A4 page(s) of PostScript to the file printer ($(stat -c %s "$ps") bytes), no message, views unchanged, quit with status 0"
wineserver -k 2>/dev/null || true
# The project's Wine server may be the stage's, shared by the other tests: left running.
trap xvfb_cleanup EXIT

# With no printer: the message, then OK.
WINEPREFIX=$("$here/../../packaging/windows/wine-prefix")
export WINEPREFIX
wine_app_start "$exe"
settled_views print-before
press_print
new_window 一次変換
keep_window_shot no-printer
close_with Return
click_at 508 413
app_wait_exit
echo "wine: with no printer a message instead, its OK closed it, views unchanged, quit with status 0"
