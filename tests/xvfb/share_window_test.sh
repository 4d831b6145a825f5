#!/usr/bin/env bash
# The share window in the real program. The rotation by 30° with all the
# figures, typed on the keyboard; Ctrl+L opens 「この場面を共有」, and its QR
# code, read off a screenshot of the screen by a real decoder (zbarimg),
# gives exactly the link to that scene on the page's address that the
# settings keep; 「リンクをコピー」 puts the same link on the clipboard.
#
#   share_window_test.sh BINARY
set -euo pipefail
here=$(dirname "$0")
. "$here/lib.sh"
xvfb_start
page=https://school.example.jp/math/ichiji/index.html
link="$page#v=1&k=0,1,0,0&m=c30,-s30,s30,c30&f=1111"
mkdir -p "$XDG_CONFIG_HOME/ichiji-henkan"
printf '[share]\npage-address=%s\n' "$page" >"$XDG_CONFIG_HOME/ichiji-henkan/ichiji-henkan.conf"

app_start "$1"
xdotool windowfocus --sync "$WIN"
# The curve's four texts as they are, then the matrix.
for _ in 1 2 3 4; do xdotool key Return; done
for text in c30 -s30 s30 c30; do
  xdotool type --delay 30 -- "$text"
  xdotool key Return
done
for y in 32 64 96; do click_at $((456 + 8 + 7)) $((212 + y + 8)); done
# The red image of (1, 0) turned by 30 degrees.
wait_pixel $((576 + 227)) $((21 + 200)) ff0000

xdotool windowfocus --sync "$WIN"
xdotool key ctrl+l
share=""
for _ in $(seq 100); do
  share=$(xdotool search --onlyvisible --name "この場面を共有" 2>/dev/null | head -n1 || true)
  [ -n "$share" ] && break
  sleep 0.05
done
[ -n "$share" ] || fail "Ctrl+L opened no share window"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$share")"
[ "$WIDTH" -ge 300 ] && [ "$HEIGHT" -ge 300 ] || fail "the share window is only ${WIDTH}x$HEIGHT"
screenshot
convert "$XVFB_WORK/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$XVFB_WORK/share.png"
[ -n "${SHARE_SHOT:-}" ] && cp "$XVFB_WORK/share.png" "$SHARE_SHOT"
read=$(zbarimg --quiet --raw "$XVFB_WORK/share.png" || true)
[ "$read" = "$link" ] || fail "the QR code reads «$read», expected «$link»"
echo "QR code of the share window read back: $read"

# The copy button has the focus once a link is shown: Space presses it.
xdotool windowfocus --sync "$share"
copied=""
for _ in $(seq 20); do
  xdotool key space
  sleep 0.2
  copied=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$copied" = "$link" ] && break
  sleep 0.2
done
[ "$copied" = "$link" ] || fail "the clipboard holds «$copied», expected «$link»"
echo "copied: $copied"
