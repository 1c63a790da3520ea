#!/usr/bin/env bash
# The pilot flies, in the real window: in the studio on each shipped level, Enter starts a round
# and A, pressed during its countdown, hands the robot to the pilot, which flies a whole round of
# the level (counted in frames: a status block every 16) without a crash.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
PROJECT=$PWD
source "$(dirname "$0")/studio_lib.sh"

LOOP_FRAMES=512  # 64 columns of 64 pixels, 8 pixels a frame

crashed() { shows_text_at "$1" crashed "Crashed!"; }

for level in level_0 level_1; do
    cp "$PROJECT/data/levels/$level.lvl" data/levels/
    start_studio "$level"
    send_keys "$WINDOW" Return
    sleep 0.5
    send_keys "$WINDOW" a
    # The countdown's three seconds, then a round: its frames counted by the status blocks.
    sleep 3
    blocks_before=$(grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" | wc -l)
    wanted=$((blocks_before + LOOP_FRAMES / 16 + 2))
    for _ in $(seq 1 600); do
        [ "$(grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" | wc -l)" -ge "$wanted" ] && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the round"
        sleep 0.1
    done
    [ "$(grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" | wc -l)" -ge "$wanted" ] ||
        fail "$level: the round did not run a whole loop within a minute"
    "$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/$level.png" || fail "no screenshot"
    ! crashed "$E2E_TMP/$level.png" || fail "$level: the pilot crashed"
    playing() { shows_text_at "$1" studioPlace "PLAYING" $NEGATIVE; }
    playing "$E2E_TMP/$level.png" || fail "$level: the round is not playing"
    echo "$level: the pilot flew a whole round without a crash"
    send_keys "$WINDOW" Escape
    wait_for_exit
    [ "$EXIT_CODE" = 0 ] || fail "the studio ended with exit code $EXIT_CODE"
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
done
echo PASS
