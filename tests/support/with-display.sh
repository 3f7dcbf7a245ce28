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
    rm -rf "$runtime" ${sway_runtime:+"$sway_runtime"}
}
trap stop EXIT

# A free display is one whose socket does not exist yet; Xvfb refuses a taken one, so retry.
display=
for attempt in $(seq 1 50); do
    number=$((100 + (RANDOM % 800)))
    [ -e "/tmp/.X11-unix/X$number" ] && continue
    Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset >"$runtime/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do
        if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
            display=":$number"
            break
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    if [ -n "$display" ]; then
        pids+=("$xvfb")
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
done
[ -n "$display" ] || { echo "with-display: no X server could be started" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }

export DISPLAY=$display XDG_RUNTIME_DIR=$runtime
# dconf and caches stay inside the run.
export XDG_CONFIG_HOME=$runtime/config XDG_CACHE_HOME=$runtime/cache
if [ "$use_wm" = 1 ]; then
    openbox --sm-disable >"$runtime/openbox.log" 2>&1 &
    pids+=("$!")
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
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
    for _ in $(seq 1 200); do
        [ -S "$runtime/wayland-test" ] && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [ -S "$runtime/wayland-test" ] || { echo "with-display: weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }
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
    socket=
    for _ in $(seq 1 200); do
        socket=$(find "$sway_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
        [ -n "$socket" ] && break
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$socket" ] || { echo "with-display: sway did not start" >&2; cat "$runtime/sway.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=$socket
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
