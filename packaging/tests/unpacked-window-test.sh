#!/usr/bin/env bash
# Starts a program on the current display and checks that its window shows, named as its desktop
# entry expects and with an icon. Run through tests/support/with-display.sh.
# Usage: unpacked-window-test.sh PROGRAM DESKTOP_ENTRY
set -euo pipefail
program=$1
entry=$2
. "$(dirname "$0")/checks.sh"

log=$(mktemp)
"$program" >"$log" 2>&1 &
pid=$!
stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$log"
}
trap stop EXIT

# Bounded wait: a program that fails to start leaves the search to time out.
if ! windows=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" \
    --name 'Ver0\.04'); then
    fail "no window within 20 s; the program said: $(cat "$log")"
    finish
fi
window=$(head -n 1 <<<"$windows")

grep -q 'Map State: IsViewable' <<<"$(xwininfo -id "$window")" || fail "the window is not viewable"
# The class is the application title, derived from the program's file name; the entry names it
# so that a taskbar groups the window under the entry.
name=$(basename "$program")
expect "window class" "$(xprop -id "$window" -notype WM_CLASS)" \
    "WM_CLASS = \"$name\", \"$(entry_value "$entry" StartupWMClass)\""
expect "the entry's window class" "$(entry_value "$entry" StartupWMClass)" "$name"
# The icon follows the window's first frame: a bounded wait for it.
has_icon() { grep -q 'Icon (' <<<"$(xprop -id "$window" -len 8 _NET_WM_ICON)"; }
for _ in $(seq 1 50); do has_icon && break; sleep 0.1; done
has_icon || fail "the window has no icon"

finish
