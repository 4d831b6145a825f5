#!/usr/bin/env bash
# The desktop's side of the page's accessibility test: the real program in an
# Xvfb server with the accessibility bus, clicked at the given window points,
# and its AT-SPI tree then written to OUT (tests/xvfb/atspi_tree.py), once the
# tree has settled. Runs in a D-Bus session of its own.
# Usage: desktop_accessible_tree.sh PROGRAM OUT [X Y]...
set -euo pipefail
. "$(dirname "$0")/../xvfb/private_bus.sh"
xvfb=$(cd "$(dirname "$0")/../xvfb" && pwd)
. "$xvfb/lib.sh"
program=$1 out=$2
shift 2
xvfb_start
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XVFB_WORK/atspi.log" 2>&1 &
ATSPI_PID=$!
trap 'kill "$ATSPI_PID" 2>/dev/null || true; xvfb_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
app_start "$program"
while [ $# -ge 2 ]; do
  click_at "$1" "$2"
  shift 2
done
# Settled: the same tree twice in a row, a moment apart.
previous="" settled=""
for _ in $(seq 60); do
  if /usr/bin/python3 "$xvfb/atspi_tree.py" ichiji-henkan >"$XVFB_WORK/tree" 2>/dev/null &&
     grep -q "決定" "$XVFB_WORK/tree"; then
    current=$(cat "$XVFB_WORK/tree")
    if [ "$current" = "$previous" ]; then settled=1; break; fi
    previous=$current
  fi
  sleep 0.2
done
[ -n "$settled" ] || fail "the accessibility tree did not settle"
cp "$XVFB_WORK/tree" "$out"
click_at 508 413  # 終　了
app_wait_exit
