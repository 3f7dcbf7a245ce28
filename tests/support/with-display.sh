#!/usr/bin/env bash
# Runs a command on a private X server of its own (Xvfb, with openbox so that focus comes back
# after a modal box), then stops what it started. The command sees DISPLAY and a private
# XDG_RUNTIME_DIR; with --dbus it also gets a session bus of its own (and so an accessibility
# bus). With --weston the command gets a Wayland compositor instead of a window manager: weston
# nested in the X server, filling its screen on a plain background, with WAYLAND_DISPLAY set;
# keys and clicks sent to weston's X window reach its Wayland clients. With --sway the compositor
# is sway, which draws the title bars itself.
# Usage: with-display.sh [--dbus] [--no-wm] [--weston|--sway] [--screen WxHxD] COMMAND [ARGS...]
set -euo pipefail

use_dbus=0
use_wm=1
use_weston=0
use_sway=0
screen=1024x768x24
while [ $# -gt 0 ]; do
    case "$1" in
    --dbus) use_dbus=1 ;;
    --no-wm) use_wm=0 ;;
    --weston) use_weston=1; use_wm=0 ;;
    --sway) use_sway=1; use_wm=0 ;;
    --screen) screen=$2; shift ;;
    *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: $0 [--dbus] [--no-wm] [--weston|--sway] [--screen WxHxD] COMMAND..." >&2; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
sway_runtime=
pids=()
stop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    # A browser's helper process may still be writing its cache here for a moment after its
    # browser has gone; the folder is removed once it has, and its leftovers fail no test.
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        rm -rf "$runtime" ${sway_runtime:+"$sway_runtime"} 2>/dev/null && return 0
        sleep 0.2
    done
    return 0
}
trap stop EXIT

# await WHAT PID LOG CHECK...: polls CHECK for up to ten seconds while process PID runs; fails,
# showing LOG, if CHECK never succeeds.
await() {
    local what=$1 pid=$2 log=$3
    shift 3
    for _ in $(seq 1 200); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    "$@" && return 0
    echo "with-display: $what did not start" >&2
    cat "$log" >&2
    exit 1
}

# Xvfb takes a free display itself and writes its number once it accepts clients; a failed
# start closes the pipe with nothing written.
mkfifo "$runtime/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$runtime/display" \
    >"$runtime/xvfb.log" 2>&1 &
pids+=("$!")
read -r number <"$runtime/display" || true
[ -n "$number" ] || { echo "with-display: no X server could be started" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
display=:$number

export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
# dconf and caches stay inside the run.
export XDG_CONFIG_HOME=$runtime/config XDG_CACHE_HOME=$runtime/cache
if [ "$use_wm" = 1 ]; then
    openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
    pids+=("$!")
    window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    await openbox "${pids[-1]}" "$runtime/openbox.log" window_manager_up
fi
if [ "$use_weston" = 1 ]; then
    # No panel, no screen lock, no fading and one colour behind the windows, so that a picture
    # shows only the clients as they draw themselves.
    cat >"$runtime/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
    size=${screen%x*}
    # The socket lives in the private XDG_RUNTIME_DIR, so one name serves every run.
    weston --config="$runtime/weston.ini" --backend=x11-backend.so --socket=wayland-test \
        --use-pixman --width="${size%x*}" --height="${size#*x}" >"$runtime/weston.log" 2>&1 &
    pids+=("$!")
    await weston "${pids[-1]}" "$runtime/weston.log" test -S "$runtime/wayland-test"
    export WAYLAND_DISPLAY=wayland-test
elif [ "$use_sway" = 1 ]; then
    # sway refuses to run as root; then it runs as nobody, in a folder of its own, and the
    # command reaches it by the socket's full path.
    sway_runtime=$(mktemp -d)
    chmod 700 "$sway_runtime"
    as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown 65534:65534 "$sway_runtime"
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    printf 'xwayland disable\ndefault_border normal\n' >"$sway_runtime/config"
    "${as_user[@]}" env HOME="$sway_runtime" XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=x11 \
        WLR_RENDERER=pixman sway --config "$sway_runtime/config" >"$runtime/sway.log" 2>&1 &
    pids+=("$!")
    sway_socket() { find "$sway_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1; }
    sway_listens() { [ -n "$(sway_socket)" ]; }
    await sway "${pids[-1]}" "$runtime/sway.log" sway_listens
    WAYLAND_DISPLAY=$(sway_socket)
    export WAYLAND_DISPLAY
else
    # A desktop's own Wayland session stays out of the run.
    unset WAYLAND_DISPLAY
fi

status=0
if [ "$use_dbus" = 1 ]; then
    dbus-run-session -- "$@" || status=$?
else
    "$@" || status=$?
fi
exit "$status"
