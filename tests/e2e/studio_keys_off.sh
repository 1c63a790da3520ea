#!/usr/bin/env bash
# Without --edit the studio is not there, in the real window: on a crashed round Tab, the
# arrows, PageUp, PageDown, Home and P change nothing (the cave stands where the crash left it,
# "Crashed!" stays, no edit view, the caption stays "Zephlark!"), and Shift with the left
# button dragged from one cell to the next but one paints the two cells the pointer stood over,
# as the left button alone does, not the rectangle between them. One Escape ends the game.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

# A floor of squares and open air above: every column alike, so a cell painted at its place
# before any scrolling is seen there whatever the scroll.
level_text $(for c in $(seq 0 63); do echo "7:$c:square_0"; done) >data/levels/plain.lvl
export SCREEN_PROBE_LEVEL=plain

start_x
"$GAME" --level plain >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
GAME_PID=$!
wait_for_window
wait_for_output "Ready!"
detect_sdl_library
park_pointer
send_keys "$WINDOW" Return
crashed() { shows_text_at "$1" crashed "Crashed!" && shows_scene "$1"; }
wait_for_screen 30 "$E2E_TMP/crashed.png" crashed || fail "the robot never falls onto the floor"
before="$SCENE_COLUMN $SCENE_SCROLL $SCENE_ROBOT_X $SCENE_ROBOT_Y"
echo "crashed: $before"

send_keys "$WINDOW" Tab Left Right Next Prior Home p Tab
sleep 0.5
still() {
    crashed "$1" && [ "$SCENE_COLUMN $SCENE_SCROLL $SCENE_ROBOT_X $SCENE_ROBOT_Y" = "$before" ]
}
wait_for_screen 10 "$E2E_TMP/still.png" still || fail "the studio's keys moved the crashed round"
! shows_text_at "$E2E_TMP/still.png" studioPlace "EDIT VIEW" $NEGATIVE 2>/dev/null ||
    fail "an edit view shows without --edit"
[ "$(caption)" = "Zephlark!" ] || fail "the caption is \"$(caption)\""

brush_to_square
shift_drag $((3 * SIZE + 32)) $((2 * SIZE + 32)) $((5 * SIZE + 32)) $((2 * SIZE + 32))
park_pointer
stroke() {
    shows_tile "$1" $((3 * SIZE)) $((2 * SIZE)) square_0 && shows_tile "$1" $((5 * SIZE)) $((2 * SIZE)) square_0 &&
        shows_tile "$1" $((4 * SIZE)) $((2 * SIZE)) empty
}
wait_for_screen 10 "$E2E_TMP/stroke.png" stroke ||
    fail "Shift with the left button did not paint as the left button alone: cells 2, 3 and 2, 5, not 2, 4"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
echo "PASS"
