#!/usr/bin/env bash
# A mouse shaken hard costs no key: D held through 300 mouse moves sent during the countdown is
# let go again, so once the round runs debug drawing stays as it is instead of flipping on
# every frame; and Escape sent right behind another 300 moves ends the game.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"

# Debug drawing hides the level's top row and boxes the robot: what shows is no game frame as
# the scene check knows it.
scene() { shows_scene "$1"; }
debug_drawn() { ! shows_scene "$1"; }

# Four shots taken over about a second all answer yes to the check: the frames don't flip
# between two pictures, as they would with D held (every frame flips debug drawing, then
# sleeps 200 ms). The shots are taken first and looked at after, so that a slow check does not
# space them out.
stays() {
    local check=$1 n
    for n in 1 2 3 4; do
        "$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/stays$n.png" || fail "cannot capture the window"
        sleep 0.3
    done
    for n in 1 2 3 4; do
        : >"$E2E_TMP/probe.log"
        "$check" "$E2E_TMP/stays$n.png" || {
            echo "--- shot $n:" >&2
            cat "$E2E_TMP/probe.log" >&2
            return 1
        }
    done
}

# Waits until the game has written two more status blocks, one every sixteen frames: by then
# it has taken the few events that were queued.
status_blocks() { grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" | wc -l; }
let_frames_pass() {
    local before
    before=$(status_blocks)
    for _ in $(seq 1 200); do
        [ "$(status_blocks)" -lt $((before + 2)) ] || return 0
        sleep 0.1
    done
    fail "the game ran fewer than 32 frames in 20 seconds"
}

start_game_and_wait_until_ready
park_pointer
# xdotool's arguments for 300 moves through the window, ending where the pointer is parked.
SHAKE=()
for i in $(seq 299 -1 0); do
    SHAKE+=(mousemove --window "$WINDOW" $(((POINTER_X + 37 * i) % 760)) $(((POINTER_Y + 23 * i) % 510)))
done

send_keys "$WINDOW" Return
get_ready() { shows_text_at "$1" getReady "Get ready!"; }
wait_for_screen 6 "$E2E_TMP/countdown.png" get_ready || fail "after Enter the countdown does not begin"

# While the game counts down it takes no events; everything waits in SDL's queue.
xdotool keydown d "${SHAKE[@]}" keyup d
let_frames_pass
stays scene || fail "debug drawing flips or stays on after D was let go: D is still held"
echo "D let go: debug drawing stays off"

# The check does see debug drawing: D pressed once turns it on.
send_keys "$WINDOW" d
let_frames_pass
"$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/debug.png" || fail "cannot capture the window"
debug_drawn "$E2E_TMP/debug.png" || fail "the scene check does not see debug drawing after D"

# Escape behind a burst: it would be lost with the queue overflowing, or with D held take a
# frame and 200 ms for each of the 127 motions ahead of it.
xdotool "${SHAKE[@]}" key Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
echo "PASS"
