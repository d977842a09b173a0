#!/usr/bin/env bash
# The course walk on a real X server with a window manager: starts its own Xvfb on a free display
# (-displayfd picks it), then openbox, runs the given walk binary on the xcb platform, and takes
# both servers down again. Exits 77 (skipped) when Xvfb, openbox or the X tools are missing.
#   x11_walk.sh WALK_BINARY [ARGS...]
set -u

binary="$1"
shift
for tool in Xvfb openbox xwininfo xprop xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "x11_walk: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

# Xvfb writes the display number it took to the descriptor once it accepts connections. Servers
# started at the same moment can race for a number; a server that cannot be reached is retried.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(head -n 1 "$work/display")"
    xprop -root >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null
}
started=""
for _ in 1 2 3 4 5; do
    if start_xvfb; then
        started=yes
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    sleep 0.2
done
[ -n "$started" ] || fail "Xvfb did not start"

# openbox runs its start-up command once it is fully up, its key and mouse bindings included.
openbox --sm-disable --startup "touch $work/openbox.ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
    [ -e "$work/openbox.ready" ] && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start"
    sleep 0.05
done
[ -e "$work/openbox.ready" ] || fail "openbox never finished starting"

echo "x11_walk: Xvfb on $DISPLAY with openbox"
QT_QPA_PLATFORM=xcb "$binary" "$@"
status=$?
kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb died during the walk"
exit "$status"
