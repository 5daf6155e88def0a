#!/usr/bin/env bash
# Builds Hero Hall and plays it against the local server. Arguments go to the game: try --account veteran.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
bin=$root/build/release/bin

build() {
    (cd "$root" && cmake --preset release --log-level=WARNING >/dev/null &&
        cmake --build --preset release --target package herohall-server "$@")
}

"$root/tools/install-packages.sh"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "There is no display, so a new player's first steps are played off screen instead."
    build herohall-drive
    "$bin/herohall-drive" "$root/tests/playthroughs/new_player.play" --shots "$root/build/shots"
    echo "The screenshots are in $root/build/shots"
    exit
fi

build herohall

server_data=${HEROHALL_SERVER_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/herohall-server}
if ! mkdir -p "$server_data" 2>/dev/null || [ ! -w "$server_data" ]; then
    echo "The local server cannot keep its players in $server_data; name another folder in HEROHALL_SERVER_DATA." >&2
    exit 1
fi

# The server takes free ports, and is told to end when this script does, however that happens.
coproc server {
    exec setpriv --pdeathsig TERM "$bin/herohall-server" --data-dir "$server_data" \
        --login-port 0 --game-port 0 --resource-port 0 --package-port 0
}
if ! read -r -t 60 ready <&"${server[0]}" || [[ ! $ready =~ login=([0-9]+).*package=([0-9]+) ]]; then
    echo "The local server did not start." >&2
    exit 1
fi

"$bin/herohall" --login-url "http://127.0.0.1:${BASH_REMATCH[1]}/LoginServer/" --package-host "127.0.0.1:${BASH_REMATCH[2]}" "$@"
