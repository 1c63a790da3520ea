#!/usr/bin/env bash
# Where the author stands, in the level studio's real window: the status corner names the cell
# under the pointer by its column and row, so that two empty cells read apart; with the palette
# open under the pointer, a click on a cell of the floor row (row 7) paints it; a tap of period
# steps the brush once, and so does period held for 0.4 s.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

start_studio where
view_at_home
brush_to_square

# The pointer over the middle of screen cell (row, column), and the status corner's line for it.
corner_names() {
    local row=$1 column=$2
    place_pointer $((column * SIZE + 32)) $((row * SIZE + 32))
    names_cell() { shows_text_at "$1" cellPlace "Column $column, row $row: empty" $NEGATIVE; }
    wait_for_screen 10 "$E2E_TMP/cell_${row}_$column.png" names_cell ||
        fail "the status corner does not say \"Column $column, row $row: empty\""
}
corner_names 2 3
corner_names 5 9
echo "the status corner names each cell: column 3, row 2 and column 9, row 5"

# P opens the palette under the pointer: the panel (564 by 196) has its middle at (416, 200),
# its corner at (134, 102), and its square's line named at its left.
place_pointer 416 200
send_keys "$WINDOW" p
palette_open() { shows_text "$1" 142 167 "square" $NEGATIVE; }
wait_for_screen 10 "$E2E_TMP/palette.png" palette_open || fail "P does not open the palette under the pointer"
echo "P opened the palette"

# A click on row 7 while it shows paints the cell.
place_pointer $((2 * SIZE + 32)) $((7 * SIZE + 32))
xdotool click 1
park_pointer
floor_painted() { shows_tile "$1" $((2 * SIZE)) $((7 * SIZE)) square_0 && palette_open "$1"; }
wait_for_screen 10 "$E2E_TMP/floor.png" floor_painted ||
    fail "with the palette open, a click on row 7 does not paint it"
echo "with the palette open, a click painted row 7"

# Period held for 0.4 s: one step, from square_0 to square_90, and no more once let go.
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"
# One xdotool for the press, the pause and the release: a second process, started late on a
# busy machine, would hold the key longer.
xdotool keydown period sleep 0.4 keyup period
brush_is() { shows_text_at "$1" brushName "$BRUSH" $NEGATIVE; }
BRUSH=square_90
wait_for_screen 10 "$E2E_TMP/held.png" brush_is || fail "period held 0.4 s does not step the brush to square_90"
sleep 0.5
"$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/after.png" || fail "cannot capture the window"
brush_is "$E2E_TMP/after.png" || fail "period held 0.4 s stepped the brush more than once"
echo "period held 0.4 s stepped the brush once"

# Unsaved: Escape asks first, Escape again quits.
send_keys "$WINDOW" Escape
wait_for_output "Unsaved edits"
send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
echo "PASS"
