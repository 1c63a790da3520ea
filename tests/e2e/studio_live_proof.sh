#!/usr/bin/env bash
# The way, live, in the real window: the studio on level_0 says "Way: passable, easy" on standard
# output once its first proof is in; a column of eight squares clicked into level column 8 is
# followed within 3 seconds by "Way: blocked at column 8", and Ctrl+Z by "Way: passable, easy" again.
# The column is painted in one stroke, the button held from the top row to the bottom one, so
# that one Ctrl+Z takes it back.
# The status corner shows each verdict, and W draws the way with the blocked column.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
PROJECT=$PWD
source "$(dirname "$0")/studio_lib.sh"

cp "$PROJECT/data/levels/level_0.lvl" data/levels/level_0.lvl

# Waits up to the given seconds for the count of lines of standard output that read exactly the
# text to pass the count given. The sanitizer build gives the proof more time
# (ZEPHLARK_E2E_PATIENCE, from the build).
verdict_within() {
    wait_for_line "$2" "$3" $(($1 * ${ZEPHLARK_E2E_PATIENCE:-1}))
}

start_studio level_0
verdict_within 5 "Way: passable, easy" 0 || fail "the first proof did not say \"Way: passable, easy\""
echo "at the start: Way: passable, easy"
view_at_home
brush_to_square

passable_before=$(lines_of "Way: passable, easy")
place_pointer $((8 * SIZE + 32)) 32
xdotool mousedown 1
for row in 1 2 3 4 5 6 7; do
    sleep 0.1  # a frame or more in each cell: a fast move leaves cells out
    place_pointer $((8 * SIZE + 32)) $((row * SIZE + 32))
done
sleep 0.1
xdotool mouseup 1
park_pointer
verdict_within 3 "Way: blocked at column 8" 0 ||
    fail "no \"Way: blocked at column 8\" within 3 s of the column of squares"
echo "a column of eight squares at level column 8: Way: blocked at column 8"
status_blocked() { shows_text_at "$1" wayStatus "Way: blocked at column 8" $NEGATIVE; }
wait_for_screen 5 "$E2E_TMP/blocked.png" status_blocked || fail "the status corner does not show the verdict"

send_keys "$WINDOW" ctrl+z
verdict_within 3 "Way: passable, easy" "$passable_before" ||
    fail "Ctrl+Z was not followed by \"Way: passable, easy\""
echo "Ctrl+Z: Way: passable, easy again"
status_passable() { shows_text_at "$1" wayStatus "Way: passable, easy, tightest at column 49" $NEGATIVE; }
wait_for_screen 5 "$E2E_TMP/passable.png" status_passable || fail "the status corner does not show the verdict"
[ "$(lines_of "Way: blocked at column 8")" = 1 ] || fail "the blocked verdict was written more than once"

send_keys "$WINDOW" Escape
sleep 0.3
send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "the studio ended with exit code $EXIT_CODE"
echo PASS
