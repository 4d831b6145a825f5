#!/usr/bin/env bash
# The page from the program's own server in Chromium (room_test.mjs), on
# 127.0.0.1 and on a room's address that exists only inside a network
# namespace made here (a pair of virtual Ethernet ends, one with
# 10.77.0.1/24, both inside it and nothing else): no packet leaves this
# machine.
#
#   tests/web/room_test.sh <web folder> <serve_page_program>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$(realpath "$1")
program=$(realpath "$2")
node "$here/room_test.mjs" "$web" "$program" 127.0.0.1
# As root a plain network namespace; otherwise one inside a user namespace.
as=(unshare --net)
[ "$(id -u)" -eq 0 ] || as=(unshare --user --map-root-user --net)
"${as[@]}" bash -c '
    set -euo pipefail
    ip link set lo up
    ip link add room0 type veth peer name room1
    ip addr add 10.77.0.1/24 dev room0
    ip link set room1 up
    ip link set room0 up
    exec node "$0" "$1" "$2" 10.77.0.1' "$here/room_test.mjs" "$web" "$program"
