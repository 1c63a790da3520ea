#!/usr/bin/env bash
# Regions and the map in the level studio's edit view, in the real window: a level with a 2 by 2
# block at cells (row 1, column 4) to (row 2, column 5); Shift with the right button dragged
# over it chooses it, Ctrl+C copies it, and with the pointer moved to cell (row 5, column 9)
# Ctrl+V pastes the four cells there (seen on the screen and in the file Ctrl+S saves); one
# Ctrl+Z takes the paste back. M shows the map of the whole level at the bottom of the window,
# and a click on its column 40 moves the view there.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

# The block, under the roof: squares on the left, walls on the right; a roof and a floor for the
# map to show. The cave stays passable with the block pasted low.
cells=(1:4:square_0 2:4:square_0 1:5:wall_0 2:5:wall_0)
for column in $(seq 0 63); do cells+=("0:$column:square_0" "7:$column:square_0"); done
level_text "${cells[@]}" >data/levels/regions.lvl
cp data/levels/regions.lvl "$E2E_TMP/original.lvl"

start_studio regions
view_at_home

# Whether the 2 by 2 block shows at window cell (row, column) on: squares, then walls.
block_at() {
    local shot=$1 row=$2 column=$3 want_left=${4:-square_0} want_right=${5:-wall_0}
    shows_tile "$shot" $((column * SIZE)) $((row * SIZE)) "$want_left" &&
        shows_tile "$shot" $((column * SIZE)) $(((row + 1) * SIZE)) "$want_left" &&
        shows_tile "$shot" $(((column + 1) * SIZE)) $((row * SIZE)) "$want_right" &&
        shows_tile "$shot" $(((column + 1) * SIZE)) $(((row + 1) * SIZE)) "$want_right"
}
original_there() { block_at "$1" 1 4; }
wait_for_screen 10 "$E2E_TMP/start.png" original_there || fail "the level's block does not show"

# Shift with the right button from cell (1, 4) to cell (2, 5).
place_pointer $((4 * SIZE + 20)) $((1 * SIZE + 20))
xdotool keydown shift
sleep 0.2
xdotool mousedown 3
sleep 0.3
place_pointer $((5 * SIZE + 40)) $((2 * SIZE + 40))
sleep 0.3
xdotool mouseup 3
sleep 0.2
xdotool keyup shift
send_keys "$WINDOW" ctrl+c
park_pointer
copied() { shows_text_at "$1" studioMessage "Copied 2 columns by 2 rows: Ctrl+V pastes" $NEGATIVE; }
wait_for_screen 10 "$E2E_TMP/copied.png" copied || fail "Ctrl+C does not say it copied 2 by 2 cells"
echo "a 2 by 2 region chosen with Shift and the right button, copied with Ctrl+C"

place_pointer $((9 * SIZE + 30)) $((5 * SIZE + 30))
sleep 0.2
send_keys "$WINDOW" ctrl+v
park_pointer
pasted() { block_at "$1" 5 9; }
wait_for_screen 10 "$E2E_TMP/pasted.png" pasted || fail "Ctrl+V does not paste the four cells at cell 5, 9"
save_level
level_text "${cells[@]}" 5:9:square_0 6:9:square_0 5:10:wall_0 6:10:wall_0 >"$E2E_TMP/expected.lvl"
cmp data/levels/regions.lvl "$E2E_TMP/expected.lvl" ||
    fail "the saved file does not hold the block at rows 1-2, columns 4-5 and rows 5-6, columns 9-10: $(grep -n wall data/levels/regions.lvl)"
echo "Ctrl+V pasted the four cells at row 5, column 9, and nothing else changed"

send_keys "$WINDOW" ctrl+z
undone() { block_at "$1" 5 9 empty empty; }
wait_for_screen 10 "$E2E_TMP/undone.png" undone || fail "one Ctrl+Z does not take the paste back"
echo "one Ctrl+Z took the paste back"

# M: the map of the whole level as it stands again, the view framed at column 0.
send_keys "$WINDOW" m
map_at() { "$SCREEN_PROBE" map "$1" "$E2E_TMP/original.lvl" "$2" 2>>"$E2E_TMP/probe.log"; }
map_home() { map_at "$1" 0; }
wait_for_screen 10 "$E2E_TMP/map.png" map_home || fail "M does not show the map of the level"
echo "M shows the map"
# A click on the map's column 40: the view with column 40 in its middle, from column 34.
at=$("$SCREEN_PROBE" at mapColumn 40) || fail "no place for the map's column 40"
place_pointer "${at% *}" "${at#* }"
xdotool click 1
park_pointer
map_moved() { map_at "$1" 34 && in_view_at 34 "$1"; }
wait_for_screen 10 "$E2E_TMP/map34.png" map_moved || fail "a click on the map's column 40 does not move the view to 34"
echo "a click on the map moved the view to columns 34-45"

# The paste undone is unsaved: Escape asks first, and again quits.
send_keys "$WINDOW" Escape
sleep 0.3
send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
echo "PASS"
