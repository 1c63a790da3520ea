#!/usr/bin/env bash
# The level studio from scratch, in the real window: `--edit --level NEW` on a level that has no
# file yet opens on the studio's welcome picture, captioned with the level's name. Tab, Home and
# Right five times stand the view on column 5; period makes square_0 the brush; a click quicker
# than a frame in the cell at screen row 4, column 3 paints it there, and the caption gains its
# unsaved mark; Ctrl+S writes a file with that square at row 4, level column 8, and nothing
# else. Then an edit, Enter in the edit view (a round from column 5, with its countdown), Tab
# and Ctrl+S: the file still holds both edits. Escape with nothing unsaved ends the game at once.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

# The studio's own welcome picture, which names Tab.
studio_welcome() {
    SCREEN_PROBE_WELCOME=welcomeStudio "$SCREEN_PROBE" welcome "$1" 2>>"$E2E_TMP/probe.log"
}

start_studio NEW
[ ! -e data/levels/NEW.lvl ] || fail "the level existed before the test"
[ "$(caption)" = "Zephlark! - NEW" ] || fail "the caption is \"$(caption)\""
wait_for_screen 10 "$E2E_TMP/welcome.png" studio_welcome || fail "the studio does not open on its welcome picture"

view_at_home
for _ in 1 2 3 4 5; do send_keys "$WINDOW" Right; done
at_five() { in_view_at 5 "$1"; }
wait_for_screen 10 "$E2E_TMP/five.png" at_five || fail "Right five times does not move the view to column 5"
brush_to_square

# The click: xdotool presses and lets go at once, quicker than a frame.
place_pointer $((3 * SIZE + 32)) $((4 * SIZE + 32))
xdotool click 1
park_pointer
painted() { shows_tile "$1" $((3 * SIZE)) $((4 * SIZE)) square_0; }
wait_for_screen 10 "$E2E_TMP/painted.png" painted || fail "the click does not paint cell 4, 3 of the view"
wait_for_caption "Zephlark! - NEW *"
for neighbour in "2 3" "4 2" "4 4" "5 3"; do
    set -- $neighbour
    shows_tile "$E2E_TMP/painted.png" $(($2 * SIZE)) $(($1 * SIZE)) empty ||
        fail "cell $1, $2 of the view is not empty"
done

save_level
level_text 4:8:square_0 >"$E2E_TMP/expected.lvl"
cmp data/levels/NEW.lvl "$E2E_TMP/expected.lvl" ||
    fail "the saved file is not an empty level with square_0 at row 4, column 8: $(grep -n square data/levels/NEW.lvl)"
wait_for_caption "Zephlark! - NEW"
echo "saved: square_0 at row 4, column 8 of data/levels/NEW.lvl"

# A second edit at screen row 2, column 6 (level column 11), then Enter: a round from column 5.
place_pointer $((6 * SIZE + 32)) $((2 * SIZE + 32))
xdotool click 1
park_pointer
second() { shows_tile "$1" $((6 * SIZE)) $((2 * SIZE)) square_0; }
wait_for_screen 10 "$E2E_TMP/second.png" second || fail "the second click does not paint cell 2, 6 of the view"
wait_for_caption "Zephlark! - NEW *"
send_keys "$WINDOW" Return
counting() {
    shows_text_at "$1" getReady "Get ready!" &&
        shows_tile "$1" $((3 * SIZE)) $((4 * SIZE)) square_0 && shows_tile "$1" $((6 * SIZE)) $((2 * SIZE)) square_0
}
wait_for_screen 10 "$E2E_TMP/countdown.png" counting ||
    fail "Enter in the view does not count a round down with column 5 first and both squares in it"
cmp -s data/levels/NEW.lvl "$E2E_TMP/expected.lvl" || fail "the round changed the file"
sleep 3.5
playing() { shows_text_at "$1" studioPlace "PLAYING" $NEGATIVE; }
wait_for_screen 10 "$E2E_TMP/playing.png" playing || fail "the round does not play after its countdown"

send_keys "$WINDOW" Tab
in_view_any() {
    local c
    for c in $(seq 0 63); do in_view_at "$c" "$1" && return 0; done
    return 1
}
wait_for_screen 10 "$E2E_TMP/back_in_view.png" in_view_any || fail "Tab during the round does not show the edit view"
save_level
level_text 2:11:square_0 4:8:square_0 >"$E2E_TMP/expected2.lvl"
cmp data/levels/NEW.lvl "$E2E_TMP/expected2.lvl" ||
    fail "after a round the saved file does not hold both edits: $(grep -n square data/levels/NEW.lvl)"
# The .bak keeps the file as it was before the run's first save: a new level had none.
[ ! -e data/levels/NEW.lvl.bak ] || fail "a .bak appeared for a level that had no file before the run"
wait_for_caption "Zephlark! - NEW"
echo "saved again after a round: both squares in the file"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape with nothing unsaved ended the game with exit code $EXIT_CODE"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
echo "PASS"
