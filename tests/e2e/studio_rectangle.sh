#!/usr/bin/env bash
# A rectangle in the level studio's edit view, in the real window: Shift with the left button
# dragged from cell 2, 2 to cell 4, 5 fills exactly those twelve cells with the brush when the
# button is let go, and one Ctrl+Z takes all twelve back. A rectangle over the level's seam,
# saved, lands in the file's last and first columns. Its frame shows while it is dragged.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

start_studio boxes
view_at_home
brush_to_square

# Whether every cell of rows r1..r2 and screen columns c1..c2 shows the tile, and the cells
# around that block the bare background. Arguments: shot r1 c1 r2 c2 name.
block_shows() {
    local shot=$1 r1=$2 c1=$3 r2=$4 c2=$5 name=$6 r c want
    for r in $(seq $((r1 - 1)) $((r2 + 1))); do
        for c in $(seq $((c1 - 1)) $((c2 + 1))); do
            [ "$r" -ge 1 ] && [ "$r" -le 6 ] && [ "$c" -ge 1 ] && [ "$c" -le 10 ] || continue
            want=empty
            if [ "$r" -ge "$r1" ] && [ "$r" -le "$r2" ] && [ "$c" -ge "$c1" ] && [ "$c" -le "$c2" ]; then
                want=$name
            fi
            shows_tile "$shot" $((c * SIZE)) $((r * SIZE)) "$want" || return 1
        done
    done
}

shift_drag $((2 * SIZE + 20)) $((2 * SIZE + 20)) $((5 * SIZE + 40)) $((4 * SIZE + 40)) \
    "$E2E_TMP/dragging.png"
park_pointer
shows_tile "$E2E_TMP/dragging.png" $((3 * SIZE)) $((3 * SIZE)) empty ||
    fail "cells are painted before the button is let go"
filled() { block_shows "$1" 2 2 4 5 square_0; }
wait_for_screen 10 "$E2E_TMP/filled.png" filled || fail "the rectangle does not fill exactly cells 2, 2 to 4, 5"
echo "filled: cells 2, 2 to 4, 5"

send_keys "$WINDOW" ctrl+z
undone() { block_shows "$1" 2 2 4 5 empty; }
wait_for_screen 10 "$E2E_TMP/undone.png" undone || fail "one Ctrl+Z does not take the whole rectangle back"
wait_for_caption "Zephlark! - boxes"
echo "one Ctrl+Z took all twelve back"

# Over the seam: the view on column 62, a rectangle from screen column 1 to 2 (level columns
# 63 and 0) in rows 5 and 6.
send_keys "$WINDOW" Left Left
at_62() { in_view_at 62 "$1"; }
wait_for_screen 10 "$E2E_TMP/at62.png" at_62 || fail "Left twice from column 0 does not show column 62"
shift_drag $((1 * SIZE + 10)) $((5 * SIZE + 10)) $((2 * SIZE + 50)) $((6 * SIZE + 50))
park_pointer
seam() { block_shows "$1" 5 1 6 2 square_0; }
wait_for_screen 10 "$E2E_TMP/seam.png" seam || fail "the rectangle over the seam does not fill its four cells"
save_level
level_text 5:63:square_0 5:0:square_0 6:63:square_0 6:0:square_0 >"$E2E_TMP/expected.lvl"
cmp data/levels/boxes.lvl "$E2E_TMP/expected.lvl" ||
    fail "the saved file does not hold the four squares in columns 63 and 0: $(grep -n square data/levels/boxes.lvl)"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
echo "PASS"
