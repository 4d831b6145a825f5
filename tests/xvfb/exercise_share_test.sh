#!/usr/bin/env bash
# The class's exercises in the real program: a lesson with an exercise set
# (examples/exercises.ichiji) opened from the command line, the 「演習」 mode
# started by the key Q, the first answer typed on the keyboard as the
# transposed matrix (the message names it) and then right, a hint taken on
# the second, every exercise stepped through to the completion code; then
# Ctrl+L opens the share window, whose 「完了コード」 field reads that code
# back as the outcomes. The mode's window is read as a screen reader reads it.
#
#   exercise_share_test.sh BINARY LESSON [SCREENSHOT]
set -euo pipefail
. "$(dirname "$0")/private_bus.sh"
here=$(dirname "$0")
. "$here/lib.sh"
atspi() { /usr/bin/python3 "$here/atspi.py" "$@"; }

xvfb_start
atspi bus || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_CONFIG_HOME/ichiji-henkan"
printf '[share]\npage-address=%s\n' https://school.example.jp/ichiji/index.html \
  >"$XDG_CONFIG_HOME/ichiji-henkan/ichiji-henkan.conf"
app_start "$1" "$2"

# The mode's window text (its view is named by its whole text), once it holds PART.
exercise_text() {
  local text=""
  for _ in $(seq 100); do
    text=$(atspi name ichiji-henkan text "演習 " || true)
    case "$text" in *"$1"*) echo "$text"; return 0 ;; esac
    sleep 0.1
  done
  fail "the exercise window never said «$1»: $text"
}
# Types the four entries of a matrix answer on the keyboard, 決定 after each,
# from the matrix's "a=" (a click on its target, in the group at 633, 448).
answer() {
  xdotool windowfocus --sync "$WIN"
  click_at $((633 + 8 + 40)) $((448 + 24 + 16))
  for text in "$@"; do
    xdotool type --delay 30 -- "$text"
    xdotool key Return
  done
}

xdotool windowfocus --sync "$WIN"
xdotool key q
exercise_text "演習 1／3" | grep -q "積 BA" || fail "the first exercise is not the product BA"
# BA = (-9, 12; 1, -3): its transpose first, then the matrix itself.
answer -9 1 12 -3
exercise_text "転置" >/dev/null
answer -9 12 1 -3
exercise_text "正解です" >/dev/null
atspi press ichiji-henkan 次へ || fail "no 次へ"
exercise_text "演習 2／3" | grep -q "315°" || fail "the second exercise is not the rotation by 315°"
atspi press ichiji-henkan 解き方 || fail "no 解き方"
exercise_text "解き方 1" >/dev/null
answer r2/2 r2/2 -r2/2 r2/2
exercise_text "正解です" >/dev/null
atspi press ichiji-henkan 次へ || fail "no 次へ"
exercise_text "演習 3／3" | grep -q "(3, 3; -2, 3) の逆行列" || fail "the third exercise is not the inverse of (3, 3; -2, 3)"
answer 1/5 -1/5 2/15 1/5
text=$(exercise_text "完了コード")
echo "$text" | grep -q "正解 3　解き方 1 回" || fail "the count is not 3 right, 1 hint: $text"
code=$(echo "$text" | sed -n 's/^完了コード　//p')
[ -n "$code" ] || fail "no completion code in: $text"
echo "completion code: $code"
if [ -n "${3:-}" ]; then
  screenshot
  cp "$XVFB_WORK/shot.png" "$3"
fi

# The share window: the code typed in its field reads back as the outcomes.
xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
share=""
for _ in $(seq 100); do
  share=$(xdotool search --onlyvisible --name "この場面を共有" 2>/dev/null | head -n1 || true)
  [ -n "$share" ] && break
  sleep 0.05
done
[ -n "$share" ] || fail "Ctrl+L opened no share window"
field=""
for _ in $(seq 50); do
  field=$(/usr/bin/python3 "$here/atspi_extents.py" ichiji-henkan 2>/dev/null |
    awk -F'\t' '$2 == "生徒の完了コード" { print $3; exit }' || true)
  [ -n "$field" ] && break
  sleep 0.1
done
[ -n "$field" ] || fail "the share window has no 完了コード field"
set -- $field
xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
sleep 0.2
xdotool type --delay 30 -- "$code"
reading=""
for _ in $(seq 50); do
  reading=$(atspi name ichiji-henkan label "演習 3 つのうち" || true)
  [ -n "$reading" ] && break
  sleep 0.1
done
[ "$reading" = "演習 3 つのうち 3 つ正解、解き方を 1 回見ました。" ] ||
  fail "the code reads «$reading»"
echo "the share window reads the code: $reading"
# One character more is no code of this set.
xdotool type --delay 30 -- "7"
for _ in $(seq 50); do
  reading=$(atspi name ichiji-henkan label "この演習の完了コードではありません" || true)
  [ -n "$reading" ] && break
  sleep 0.1
done
[ -n "$reading" ] || fail "a mistyped code was not refused"
echo "a mistyped code: $reading"
