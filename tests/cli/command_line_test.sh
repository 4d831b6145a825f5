#!/usr/bin/env bash
# The built program answers --version and --help without any display, and
# started with no display at all says so in one line and ends with status 1.
#   command_line_test.sh BINARY VERSION [EMULATOR...]
set -uo pipefail
binary=$1 version=$2
shift 2
run=("$@" "$binary")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

nodisplay "${run[@]}" --version >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "--version ended with $status: $(cat "$work/err")"
[ "$(tr -d '\r' <"$work/out")" = "ichiji-henkan $version" ] || fail "--version said: $(cat "$work/out")"

nodisplay "${run[@]}" --help >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "--help ended with $status"
grep -q -- "--version" "$work/out" || fail "--help does not list --version: $(cat "$work/out")"

nodisplay "${run[@]}" --no-such-option >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"
grep -q "unknown option --no-such-option" "$work/err" || fail "unknown option said: $(cat "$work/err")"

if [ "$#" -eq 0 ]; then
  # No display at all, then a display that is named but does not answer.
  for display in "" ":9876"; do
    if [ -z "$display" ]; then
      nodisplay "$binary" >"$work/out" 2>"$work/err"
    else
      nodisplay DISPLAY="$display" "$binary" >"$work/out" 2>"$work/err"
    fi
    status=$?
    [ "$status" -eq 1 ] || fail "without a display ($display) the status was $status: $(cat "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display ($display) it said more than one line: $(cat "$work/err")"
    grep -q "needs a graphical desktop" "$work/err" || fail "without a display it said: $(cat "$work/err")"
  done
fi
echo "command line: --version, --help, refusal and no display"
