#!/usr/bin/env bash
# 「この PC から配る」 in the real program. Nothing of the program listens
# (the system's own list of listening sockets, ss) until the teacher presses
# the button in the share window (Ctrl+L), pressed here by its accessible
# action as a screen reader does; then the page is served at the address the
# window shows, every file as the folder holds it; after 「停止」 nothing
# listens again, nor after the program ends. The page from the program's
# server in Chromium then shows the scene's pixels (tests/web/served_page_test.mjs),
# and forty clients at once load the whole page from it, twice, none failing
# (tests/web/serve_load_program). A lesson open on the desktop, served beside
# the page when the teacher ticks it: its link's ?lesson= opens the same
# scene of it in the page, under the desktop window's title.
# The room's address is the loopback here, by the program's test-only switch
# ICHIJI_TEST_SERVE_LOOPBACK (app/serve/room_server.h): no packet leaves.
#
#   serve_test.sh BINARY WEB_FOLDER [BUILD_DIR]  (BUILD_DIR: the test preset's, for the
#   browser and the load; scripts/test gives it)
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }
program=$(realpath "$1")
web=$(realpath "$2")
build=${3:-}
[ -f "$web/index.html" ] || fail "no page in $web (scripts/build-web)"

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ICHIJI_TEST_SERVE_LOOPBACK=1 ICHIJI_PRINT_SERVING=1

# The program's listening TCP sockets, as the system lists them.
listening() { ss -Hltnp 2>/dev/null | grep -F "pid=$APP_PID," || true; }
press() {
  for _ in $(seq 100); do
    atspi press ichiji-henkan "$1" && return 0
    sleep 0.1
  done
  fail "no button «$1» to press"
}
served_address() {
  for _ in $(seq 100); do
    a=$(sed -n 's/^ichiji: serving \(http.*\)$/\1/p' "$XVFB_WORK/app.log" | tail -n1)
    [ -n "$a" ] && [ "$(grep -c '^ichiji: serving http' "$XVFB_WORK/app.log")" -ge "$1" ] && { echo "$a"; return 0; }
    sleep 0.1
  done
  fail "the program printed no address served: $(cat "$XVFB_WORK/app.log")"
}

app_start "$program" --web-folder "$web"
sleep 1
[ -z "$(listening)" ] || fail "listening before the share window opened: $(listening)"
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
share=""
for _ in $(seq 100); do
  share=$(xdotool search --onlyvisible --name "この場面を共有" 2>/dev/null | head -n1 || true)
  [ -n "$share" ] && break
  sleep 0.05
done
[ -n "$share" ] || fail "Ctrl+L opened no share window"
sleep 1
[ -z "$(listening)" ] || fail "listening with the share window open, before the button: $(listening)"
echo "serve: nothing listens before the button (ss -ltnp)"

press "この PC から配る"
address=$(served_address 1)
port=$(echo "$address" | sed -n 's|^http://127\.0\.0\.1:\([0-9]*\)/index\.html$|\1|p')
[ -n "$port" ] || fail "served at «$address», not on the loopback"
l=$(listening)
echo "$l" | grep -q "127.0.0.1:$port " || fail "ss lists no socket on 127.0.0.1:$port of the program: «$l»"
[ "$(echo "$l" | wc -l)" -eq 1 ] || fail "the program listens on more than its one address: «$l»"
echo "serve: after the button, the program listens on 127.0.0.1:$port alone"
# Every file of the folder, byte for byte.
n=0
while IFS= read -r -d '' f; do
  rel=${f#"$web"/}
  curl -sf --max-time 20 -o "$XVFB_WORK/got" "http://127.0.0.1:$port/$rel" || fail "/$rel was not served"
  cmp -s "$XVFB_WORK/got" "$f" || fail "/$rel differs from the folder's"
  n=$((n + 1))
done < <(find "$web" -type f -not -name '.*' -print0)
echo "serve: all $n files of the folder served byte for byte"

# The link the window shows, through its own copy button.
press "リンクをコピー"
link=""
for _ in $(seq 50); do
  link=$(xclip -o -selection clipboard 2>/dev/null || true)
  case "$link" in "http://127.0.0.1:$port/index.html#"*) break ;; esac
  sleep 0.1
done
case "$link" in "http://127.0.0.1:$port/index.html#"*) ;; *) fail "the window's link is «$link»" ;; esac
echo "serve: the window's link: $link"
# SERVE_SHOT: the share window while serving, for the guides.
if [ -n "${SERVE_SHOT:-}" ]; then
  eval "$(xdotool getwindowgeometry --shell "$share")"
  screenshot
  convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SERVE_SHOT"
fi
if [ -n "$build" ]; then
  node "$here/../web/served_page_test.mjs" "$link" "$build" || fail "the served page"
  # Forty tablets at once loading the whole page, twice, from the program.
  "$build/tests/serve_load_program" "$web" "$port" 40 2 || fail "requests failed under load"
fi

press "配信を停止"
for _ in $(seq 50); do [ -z "$(listening)" ] && break; sleep 0.1; done
[ -z "$(listening)" ] || fail "still listening after 「停止」: $(listening)"
curl -s --max-time 2 -o /dev/null "http://127.0.0.1:$port/" && fail "still answering after 「停止」"
echo "serve: after 「停止」 nothing listens"

# Again, and the program ends while serving.
press "この PC から配る"
address=$(served_address 2)
port=${address#http://127.0.0.1:}
port=${port%%/*}
[ -n "$(listening)" ] || fail "not listening after the second press"
# 終了, with the share window still open and serving (moved off the button).
xdotool windowmove "$share" 900 600
sleep 0.5
click_at 508 413
app_wait_exit
ss -Hltn | grep -q "127.0.0.1:$port " && fail "127.0.0.1:$port still listened on after the program ended"
echo "serve: after the program ended nothing listens on 127.0.0.1:$port"

# A lesson open on the desktop at its second scene: served beside the page
# when the teacher ticks it in the share window, and the link's ?lesson=
# opens that scene of it in the page, under the desktop window's title.
if [ -n "$build" ]; then
  lesson=$(realpath "$here/../../examples/first-lesson.ichiji")
  app_start "$program" --web-folder "$web" "$lesson"
  xdotool windowfocus --sync "$WIN"
  xdotool key Next
  title=""
  for _ in $(seq 100); do
    title=$(xdotool getwindowname "$WIN")
    case "$title" in *"(2/"*) break ;; esac
    sleep 0.05
  done
  case "$title" in *"(2/"*) ;; *) fail "PageDown did not open the lesson's second scene: «$title»" ;; esac
  xdotool key ctrl+l
  share=""
  for _ in $(seq 100); do
    share=$(xdotool search --onlyvisible --name "この場面を共有" 2>/dev/null | head -n1 || true)
    [ -n "$share" ] && break
    sleep 0.05
  done
  [ -n "$share" ] || fail "Ctrl+L opened no share window"
  press "この PC から配る"
  address=$(served_address 1)
  port=${address#http://127.0.0.1:}
  port=${port%%/*}
  press "授業ファイルも配る"
  : | xclip -selection clipboard
  press "リンクをコピー"
  link=""
  for _ in $(seq 50); do
    link=$(xclip -o -selection clipboard 2>/dev/null || true)
    case "$link" in *"?lesson="*) break ;; esac
    sleep 0.1
  done
  [ "$link" = "http://127.0.0.1:$port/index.html?lesson=first-lesson.ichiji#scene=2" ] ||
    fail "the lesson's link is «$link»"
  echo "serve: the lesson's link: $link"
  node "$here/../web/served_page_test.mjs" "$link" "$build" "$title" || fail "the served lesson"
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
fi
