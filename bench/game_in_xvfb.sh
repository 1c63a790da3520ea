# What the benchmarks that run the real game in a private Xvfb share (sourced, from the project
# root): a work folder, an X display of their own, the game's window found and the game closed.
# At the end the game and the X server are stopped and the work folder removed.

# bench_begin NAME: makes the work folder ($work) and sets the trap that cleans up.
bench_begin() {
    work=$(mktemp -d "/tmp/zephlark-$1.XXXXXX")
    xvfb=""
    game_pid=""
    trap bench_cleanup EXIT
}

bench_cleanup() {
    [ -z "$game_pid" ] || kill -9 "$game_pid" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}

# A display of its own, as the end-to-end tests take one: starts Xvfb ($xvfb) and sets DISPLAY.
take_display() {
    local n
    for n in $(seq 190 289); do
        exec 9>"/tmp/zephlark-e2e-display-$n.lock"
        if flock -n 9 && [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
        exec 9>&-
        n=""
    done
    [ -n "$n" ] || { echo "no free X display" >&2; exit 1; }
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null &
    xvfb=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

# game_window WHAT: prints the game's window once it shows; WHAT names the run if it never does.
game_window() {
    local window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --name '^Zephlark!$' 2>/dev/null | awk 'NR == 1') && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "the game's window did not appear ($1)" >&2; exit 1; }
    echo "$window"
}

# Escape, then the game ($game_pid) is stopped if it has not ended within five seconds; the
# next run must not find its window.
close_game() {
    xdotool key Escape 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    for _ in $(seq 1 50); do
        xdotool search --name '^Zephlark!$' >/dev/null 2>&1 || break
        sleep 0.1
    done
}
