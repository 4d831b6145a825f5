# Sourced first by a real-window test that reads the accessibility tree: runs
# the test again inside a D-Bus session of its own (also as root in CI), and
# exits with its status.
if [ -z "${ICHIJI_PRIVATE_BUS:-}" ]; then
  log=$(mktemp)
  status=0
  # The accessibility bus puts its socket under XDG_RUNTIME_DIR, else under
  # ~/.cache/at-spi, where another test's bus would take it away when it ends.
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime ICHIJI_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@" >"$log" 2>&1 ||
    status=$?
  rm -rf "$runtime"
  # The buses' own chatter (no fd limit for root, services started) is noise.
  grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' "$log" || true
  rm -f "$log"
  exit "$status"
fi
