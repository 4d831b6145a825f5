#!/usr/bin/env bash
# 「この PC から配る」 in the Windows program under Wine, in a real X server:
# the exe in a folder laid out as the zip lays it out (scripts/release), the
# page's folder as web/ beside it, where the installed program finds it. The
# share window (Ctrl+L) is worked by clicks at its buttons' places, found in
# screenshots of it from its layout (Wine has no screen reader's bus for
# tests/xvfb/serve_test.sh's way). Nothing listens until 「この PC から配る」
# is pressed; then, from Linux, every file of the exe's web/ is served byte
# for byte, and the link the window copies with 「リンクをコピー」 opens in
# Chromium the first scene, pixel for pixel as the Linux desktop draws it
# (tests/web/served_page_test.mjs); after 「停止」 nothing answers; pressed
# again, the serving ends with the program, quit by 「終　了」.
# The room's address is the loopback, by the program's test-only switch
# ICHIJI_TEST_SERVE_LOOPBACK: no packet leaves.
#   [ICHIJI_WINE_DESKTOP_DISPLAY=:N] serve_test.sh WINDOWS_EXE WEB_FOLDER LINUX_TEST_BUILD [SHOTS_DIR]
# WEB_FOLDER: scripts/build-web's build/web; LINUX_TEST_BUILD: the test
# preset's build folder (its tests/desktop_views_program draws the desktop's
# views); SHOTS_DIR keeps the screenshots of the share window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
exe=$(realpath "$1") web=$(realpath "$2") linux_build=$(realpath "$3")
shots=${4:-$XVFB_WORK/shots}
mkdir -p "$shots"
[ -f "$web/index.html" ] || fail "no page in $web (scripts/build-web)"
[ -x "$linux_build/tests/desktop_views_program" ] || fail "no $linux_build/tests/desktop_views_program"
[ -d "$here/../web/node_modules/playwright-core" ] || fail "no playwright in tests/web (npm ci there)"

# The zip's layout: the exe, its faces and the page's folder, copied as the
# zip holds them.
folder="$XVFB_WORK/ichiji-henkan"
mkdir -p "$folder"
cp "$exe" "$folder/ichiji-henkan.exe"
cp -r "$(dirname "$exe")/fonts" "$folder/fonts"
cp -r "$web" "$folder/web"

# Wine hands the clipboard on to X from its desktop's process (explorer),
# on the X server that process started on. Where a Wine server of the prefix
# runs already with its desktop (scripts/test-windows), the test runs on that
# X server, ICHIJI_WINE_DESKTOP_DISPLAY; else on one of its own, where the
# program's start brings the desktop up.
if [ -n "${ICHIJI_WINE_DESKTOP_DISPLAY:-}" ]; then
  export DISPLAY=$ICHIJI_WINE_DESKTOP_DISPLAY XDG_RUNTIME_DIR="$XVFB_WORK" XDG_CONFIG_HOME="$XVFB_WORK/config"
else
  xvfb_start
fi
unset QT_QPA_PLATFORM
export ICHIJI_TEST_SERVE_LOOPBACK=1 ICHIJI_PRINT_SERVING=1
WINEPREFIX=${WINEPREFIX:-$("$here/../../packaging/windows/wine-prefix")}
export WINEPREFIX

# Under Wine the sockets of every program of the prefix are the Wine
# server's: its listening TCP sockets, as the system lists them. The server
# of this prefix is the one whose folder is named by the prefix's device and
# inode.
server_dir=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
wine_server_pid() {
  local p
  for p in /proc/[0-9]*; do
    case "$(readlink "$p/cwd" 2>/dev/null)" in */"$server_dir")
      case "$(cat "$p/comm" 2>/dev/null)" in wineserver*) echo "${p#/proc/}"; return 0 ;; esac ;;
    esac
  done
  return 1
}
listening() {
  local pid
  pid=$(wine_server_pid) || return 0
  ss -Hltnp 2>/dev/null | grep -F "pid=$pid," || true
}
# Polls a condition (a command) for up to STEPS tenths of a second.
poll() {
  local steps=$1
  shift
  for _ in $(seq "$steps"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The share window, from a fresh screenshot: share.png, SHARE_X, SHARE_Y,
# SHARE_W, SHARE_H, and its background colour SHARE_BG.
share_shot() {
  eval "$(xdotool getwindowgeometry --shell "$SHARE")"
  SHARE_X=$X SHARE_Y=$Y SHARE_W=$WIDTH SHARE_H=$HEIGHT
  screenshot
  convert "$XVFB_WORK/shot.png" -crop "${SHARE_W}x${SHARE_H}+${SHARE_X}+${SHARE_Y}" +repage \
    "$XVFB_WORK/share.png"
  SHARE_BG=$(convert "$XVFB_WORK/share.png" -format '%[hex:p{2,2}]' info: | cut -c1-6)
}
# The share window's pixels along its column X (or, with -row, its row) as
# "POSITION RRGGBB" lines.
share_line() {
  local geometry="1x${SHARE_H}+$1+0"
  [ "${2:-}" = -row ] && geometry="${SHARE_W}x1+0+$1"
  convert "$XVFB_WORK/share.png" -crop "$geometry" +repage -depth 8 txt:- |
    awk -v row="${2:-}" 'NR > 1 { split($1, a, "[,:]"); print (row ? a[1] : a[2]), substr($3, 2, 6) }'
}
# The controls the share window's column X crosses: "TOP BOTTOM" of each run
# of other than the background at least 18 px high (a button, a field; a
# line of text is lower).
controls_down() {
  share_line "$1" | awk -v bg="$SHARE_BG" '
    $2 != bg { if (s < 0) s = $1; e = $1; next }
    { if (s >= 0 && e - s + 1 >= 18) print s, e; s = -1 }
    BEGIN { s = -1 }'
}
# "LEFT RIGHT" of the run of other than the background along row Y through
# column X: a button's width along its top border.
control_across() {
  share_line "$1" -row | awk -v bg="$SHARE_BG" -v x="$2" '
    $2 != bg { if (s < 0) s = $1; e = $1; next }
    { if (s >= 0 && s <= x && e >= x) { print s, e; exit } s = -1 }
    BEGIN { s = -1 }'
}
# The centre of the Nth control down column X (window coordinates): BUTTON_X,
# BUTTON_Y; fails unless the column crosses COUNT controls (the layout
# expected), when COUNT is given.
find_control() {
  local column=$1 n=$2 count=${3:-} runs top bottom left right
  runs=$(controls_down "$column")
  if [ -n "$count" ] && [ "$(echo "$runs" | grep -c .)" -ne "$count" ]; then
    return 1
  fi
  read -r top bottom < <(echo "$runs" | sed -n "${n}p")
  [ -n "${top:-}" ] || return 1
  read -r left right < <(control_across $((top + 1)) "$column")
  [ -n "${left:-}" ] || return 1
  BUTTON_X=$(((left + right) / 2)) BUTTON_Y=$(((top + bottom) / 2))
  BUTTON_BOX="$((right - left + 1))x$((bottom - top + 1))+$left+$top"
}
# Finds a control as find_control does, in screenshots until the layout is
# there (the window grows once serving; Wine may paint late), keeps the
# screenshot as SHOTS_DIR/NAME.png with the control framed in red, and
# clicks its centre.
press_at() {
  local name=$1
  shift
  for _ in $(seq 100); do
    share_shot
    find_control "$@" && break
    BUTTON_X=""
    sleep 0.1
  done
  if [ -z "$BUTTON_X" ]; then
    cp "$XVFB_WORK/share.png" "$shots/$name.png"
    fail "no control $2 of ${3:-any} down column $1 of the share window for «$name» (screenshot $shots/$name.png)"
  fi
  local l t w h
  IFS='x+' read -r w h l t <<<"$BUTTON_BOX"
  convert "$XVFB_WORK/share.png" -fill none -stroke red -draw "rectangle $l,$t $((l + w - 1)),$((t + h - 1))" \
    "$shots/$name.png"
  xdotool mousemove $((SHARE_X + BUTTON_X)) $((SHARE_Y + BUTTON_Y)) click 1
}
served_address() {
  local a
  for _ in $(seq 300); do
    if [ "$(grep -c '^ichiji: serving http' "$XVFB_WORK/app.log")" -ge "$1" ]; then
      # The exe writes its lines as Windows does, ending in CR LF.
      a=$(tr -d '\r' <"$XVFB_WORK/app.log" | sed -n 's/^ichiji: serving \(http.*\)$/\1/p' | tail -n1)
      echo "$a"
      return 0
    fi
    sleep 0.1
  done
  share_shot
  cp "$XVFB_WORK/share.png" "$shots/no-address.png"
  fail "the program printed no address served (screenshot $shots/no-address.png): $(cat "$XVFB_WORK/app.log")"
}
answers() { curl -s --max-time 2 -o /dev/null "http://127.0.0.1:$1/index.html"; }
nothing_listens() { [ -z "$(listening)" ]; }

wine_app_start "$folder/ichiji-henkan.exe"
wine_server_pid >/dev/null || fail "no Wine server of $WINEPREFIX ($server_dir) found"
[ -z "$(listening)" ] || fail "listening before the share window opened: $(listening)"
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
SHARE=""
for _ in $(seq 300); do
  SHARE=$(xdotool search --onlyvisible --name "この場面を共有" 2>/dev/null | head -n1 || true)
  [ -n "$SHARE" ] && break
  sleep 0.1
done
[ -n "$SHARE" ] || fail "Ctrl+L opened no share window"

# 「この PC から配る」: the first control down the window's left edge (the
# note and the field's label above it are lines of text), inside its margin.
margin=14
[ -z "$(listening)" ] || fail "listening with the share window open, before the button: $(listening)"
echo "wine serve: nothing listens before the button (ss -ltnp, the Wine server's sockets)"
press_at serve-button "$margin" 1
address=$(served_address 1)
port=$(echo "$address" | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)/index\.html$|\1|p')
[ -n "$port" ] || fail "served at «$address», not on the loopback"
poll 100 answers "$port" || fail "nothing answers at $address"
l=$(listening)
echo "$l" | grep -q "127.0.0.1:$port " || fail "ss lists no socket of the Wine server on 127.0.0.1:$port: «$l»"
[ "$(echo "$l" | wc -l)" -eq 1 ] || fail "the program listens on more than its one address: «$l»"
echo "wine serve: after the button, the program listens on 127.0.0.1:$port alone"

# Every file of the exe's web/, byte for byte.
n=0
while IFS= read -r -d '' f; do
  rel=${f#"$folder/web"/}
  curl -sf --max-time 20 -o "$XVFB_WORK/got" "http://127.0.0.1:$port/$rel" || fail "/$rel was not served"
  cmp -s "$XVFB_WORK/got" "$f" || fail "/$rel differs from the exe's web/"
  n=$((n + 1))
done < <(find "$folder/web" -type f -not -name '.*' -print0)
[ "$n" -gt 0 ] || fail "no files in the exe's web/"
echo "wine serve: all $n files of the exe's web/ served byte for byte"

# Serving, the window has grown: down its right edge 「設定」, 「停止」,
# 「リンクをコピー」 and 「閉じる」 (the QR code stands in the middle).
right=$((SHARE_W - margin))
: | xclip -selection clipboard
press_at copy-button "$right" 3 4
link=""
for _ in $(seq 100); do
  link=$(xclip -o -selection clipboard 2>/dev/null || true)
  case "$link" in "http://127.0.0.1:$port/index.html#"*) break ;; esac
  sleep 0.1
done
case "$link" in
  "http://127.0.0.1:$port/index.html#"*) ;;
  *) fail "the window's link is «$link» (with a Wine server running already, ICHIJI_WINE_DESKTOP_DISPLAY names its desktop's X server)" ;;
esac
echo "wine serve: the window's link: $link"
cp "$XVFB_WORK/share.png" "$shots/serving.png"
node "$here/../web/served_page_test.mjs" "$link" "$linux_build" || fail "the page served by the Windows program"

press_at stop-button "$right" 2 4
poll 100 nothing_listens || fail "still listening after 「停止」: $(listening)"
answers "$port" && fail "still answering on port $port after 「停止」"
grep -q '^ichiji: serving stopped' "$XVFB_WORK/app.log" || fail "the program did not say it stopped"
echo "wine serve: after 「停止」 nothing listens, nothing answers on port $port"

# Again, and the program ends while serving: the share window closed with
# 「閉じる」 (it stands over 「終　了」), then 「終　了」.
press_at serve-again "$margin" 1
address=$(served_address 2)
port=$(echo "$address" | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)/index\.html$|\1|p')
[ -n "$port" ] || fail "served again at «$address», not on the loopback"
poll 100 answers "$port" || fail "nothing answers at $address after the second press"
press_at close-button "$right" 4 4
for _ in $(seq 100); do
  xdotool search --onlyvisible --name "この場面を共有" >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "この場面を共有" >/dev/null 2>&1 && fail "「閉じる」 left the share window open"
answers "$port" || fail "closing the share window stopped the serving"
click_at 508 413
for _ in $(seq 300); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
app_wait_exit
answers "$port" && fail "still answering on port $port after the program ended"
poll 100 nothing_listens || fail "still listening after the program ended: $(listening)"
echo "wine serve: served again on port $port until 「終　了」; then nothing answers"
