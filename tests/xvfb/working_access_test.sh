#!/usr/bin/env bash
# A teacher enters the reflection (0, 1; 1, 0) on the keypad of the real
# program and opens 「途中式」 by its key T. A screen reader then finds each
# line of the working over AT-SPI as an object of its own in that window,
# named by the line's plain text: the title, the unit vectors' images under
# the matrix as entered, in the window's order.
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(dirname "$0")
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
app_start "$1"

key() {  # key LEFT TOP [HEIGHT]: a keypad key in the keypad group at 353, 451
  click_at $((353 + $1 + 24)) $((451 + $2 + ${3:-49} / 2))
}
k0() { key 8 176; }
k1() { key 8 128; }
kettei() { key 216 136 89; }

click_at $((633 + 8 + 40)) $((448 + 24 + 16))  # "a=" of the matrix group
k0; kettei; k1; kettei; k1; kettei; k0; kettei
xdotool windowfocus "$WIN" 2>/dev/null || true
xdotool key --window "$WIN" t

# The lines, once the window is there and its tree has settled: the
# objects with a name in the 途中式 window below its kind choice (Qt gives an
# object of role Equation to AT-SPI as text).
tree="$XVFB_WORK/tree" previous="" lines=""
for _ in $(seq 60); do
  if /usr/bin/python3 "$here/atspi_tree.py" ichiji-henkan >"$tree" 2>/dev/null; then
    current=$(awk -F'\t' '$1 == 0 { inside = ($3 == "途中式") } inside && $1 > 1 && $2 == "text" && $3 != ""' "$tree")
    if [ -n "$current" ] && [ "$current" = "$previous" ]; then lines=$current; break; fi
    previous=$current
  fi
  sleep 0.2
done
[ -n "$lines" ] || { sed -n "/\t途中式\t/,\$p" "$tree" >&2; fail "no line of the working in the accessibility tree after the key T"; }
echo "$lines" | cut -f3 | sed 's/^/line: /'
names=$(echo "$lines" | cut -f3)
[ "$(echo "$names" | head -n1)" = "基本ベクトルの像" ] || fail "the first line is «$(echo "$names" | head -n1)», not the title 基本ベクトルの像"
# Each step is a line of words and one of mathematics under it.
[ "$(echo "$names" | wc -l)" -eq 21 ] || fail "$(echo "$names" | wc -l) lines, not the title and 5 steps of two lines for each unit vector"
for part in "点 (1, 0) が点 (x′, y′) に移るとすると" "(x′; y′)=(0, 1; 1, 0)(1; 0)" "(x′; y′)=(0·1+1·0; 1·1+0·0)" \
            "よって、移る点は" "　(0, 1)" "　(1, 0)"; do
  echo "$names" | grep -qF -- "$part" || fail "no line reads «$part»"
done
if echo "$lines" | cut -f4 | grep -qv showing; then fail "a line is not showing"; fi
# The 途中式 window lies over the main window's 終了 button: the program is
# ended as the session ends it.
kill -TERM "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
echo "real window: the 途中式 window's lines read over AT-SPI as mathematics by their plain text"
