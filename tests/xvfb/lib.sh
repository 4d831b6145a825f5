# Helpers for tests that run the built program in a real X server.
# Source it; call xvfb_start, then app_start BINARY; pixel X Y gives "RRGGBB"
# of the window's client pixel (X, Y) in a fresh screenshot.

XVFB_WORK=$(mktemp -d)
XVFB_PID=""
APP_PID=""

xvfb_cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$XVFB_WORK"
}
trap xvfb_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# xvfb_start [WIDTHxHEIGHT]: the screen size, 1280x1024 unless given.
xvfb_start() {
  # A display number of our own, chosen at random and taken only through
  # Xvfb's lock file. (With -displayfd, servers started at the same moment by
  # parallel tests could end up answering on one display, and a test then
  # lost its display when the other test's server ended.) -noreset: Xvfb
  # otherwise starts afresh whenever its last client leaves, and refuses the
  # program that connects just then.
  local attempt n
  XVFB_PID=""
  # ICHIJI_XVFB_DISPLAYS: the display numbers a machine allows (a list),
  # tried in turn; unset, any at random.
  local allowed=(${ICHIJI_XVFB_DISPLAYS:-})
  for attempt in $(seq 20); do
    n=$(( (RANDOM * 32768 + RANDOM) % 60000 + 1000 ))
    if [ ${#allowed[@]} -gt 0 ]; then
      [ "$attempt" -gt ${#allowed[@]} ] && break
      n=${allowed[$((attempt - 1))]}
    fi
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset >"$XVFB_WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      xdpyinfo -display ":$n" >/dev/null 2>&1 && break
      sleep 0.05
    done
    # Ours when it still runs: a second server on a locked display ends.
    if xdpyinfo -display ":$n" >/dev/null 2>&1 && kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "$n" >"$XVFB_WORK/display"
      break
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  [ -n "$XVFB_PID" ] || fail "Xvfb did not start: $(cat "$XVFB_WORK/xvfb.log")"
  export DISPLAY=":$n"
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$XVFB_WORK"
  # Settings of this run only: a zoom kept by the user (or by another test)
  # never reaches the program, which then starts at 100 %.
  export XDG_CONFIG_HOME="$XVFB_WORK/config"
  # The program speaks the first of Japanese and English among the desktop's
  # languages: Japanese here, whatever the machine's locale, unless a test
  # asks for another.
  export LANGUAGE=${APP_LANGUAGE:-ja}
}

# Starts the program (BINARY [ARGUMENT...]) and waits for its window; sets
# WIN, WIN_X, WIN_Y. APP_WAIT_STEPS: how many steps of 50 ms the window may
# take (200 unless set); APP_WHAT: what a failure calls the program;
# APP_TITLE: its window's title (一次変換 unless set).
app_start() {
  "$@" >"$XVFB_WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=""
  for _ in $(seq "${APP_WAIT_STEPS:-200}"); do
    WIN=$(xdotool search --onlyvisible --name "${APP_TITLE:-一次変換}" 2>/dev/null | head -n1 || true)
    [ -n "$WIN" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "${APP_WHAT:-program} ended early: $(cat "$XVFB_WORK/app.log")"
    sleep 0.05
  done
  [ -n "$WIN" ] || fail "no window ${APP_WHAT:+of $APP_WHAT }appeared"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X
  WIN_Y=$Y
  # The first paint: the source view's silver outline at its top left corner.
  wait_pixel "$(scaled 24)" "$(scaled 21)" c0c0c0
}

# A layout length in screen pixels: round(V * APP_SCALE), halves up, for a
# program run with a device pixel ratio or a zoom (APP_SCALE unset: V).
scaled() {
  awk -v v="$1" -v s="${APP_SCALE:-1}" 'BEGIN { printf "%d\n", int(v * s + 0.5) }'
}

screenshot() { import -window root "$XVFB_WORK/shot.png"; }

# Client pixel of the last screenshot, as RRGGBB.
pixel() {
  convert "$XVFB_WORK/shot.png" -format "%[hex:p{$((WIN_X + $1)),$((WIN_Y + $2))}]" info: |
    cut -c1-6 | tr "A-F" "a-f"
}

# Takes screenshots until the client pixel (X, Y) is RRGGBB (a slow machine
# may take a while to paint); fails after about ten seconds.
wait_pixel() {
  for _ in $(seq 100); do
    screenshot
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1, $2) never became $3 (is $(pixel "$1" "$2"))"
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2) is $got, expected $3 ${4:-}"
}

# Clicks at the window's client point (X, Y).
click_at() {
  # No --sync: it waits for a motion that never comes when the pointer is
  # already there; the X server handles the warp before the click anyway.
  xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click 1
}

# Waits for the program to end; fails unless its status is 0.
app_wait_exit() {
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$APP_PID" 2>/dev/null && fail "program still running"
  local status=0
  wait "$APP_PID" || status=$?
  APP_PID=""
  [ "$status" -eq 0 ] || fail "program ended with status $status: $(cat "$XVFB_WORK/app.log")"
}
