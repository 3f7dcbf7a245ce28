#!/usr/bin/env bash
# Seconds from ./scripts/play.sh to the drill's window, into a fresh build folder, on a private
# X server: what a person waits for on first play. Usage: bench/play_to_window.sh [CHECKOUT]
# (default: this one); prefix `taskset -c 0,1` to see it on two cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
checkout=$(cd "${1:-$root}" && pwd)
if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tests/support/with-display.sh" "$0" "$checkout"
fi

build=$(mktemp -d)
log=$build.log
trap 'rm -rf "$build" "$log"' EXIT
start=$(date +%s.%N)
BUILD_DIR=$build "$checkout/scripts/play.sh" >"$log" 2>&1 &
play=$!
until xdotool search --onlyvisible --name 'Ver0.04' >/dev/null 2>&1; do
    kill -0 "$play" 2>/dev/null || { echo "play.sh ended before a window showed" >&2; cat "$log" >&2; exit 1; }
    sleep 0.1
done
end=$(date +%s.%N)
steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$log" || true)
echo "window after $(echo "$end - $start" | bc) s, $steps build lines"
kill "$play"
wait "$play" 2>/dev/null || true
