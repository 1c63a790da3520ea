#!/usr/bin/env bash
# Saving from the real window, in a content tree of its own (never the project's data/): on a
# crashed round of a level played with --level, a square is painted into a cell, Ctrl+Z takes
# it back and Ctrl+Y puts it there again, Ctrl+S writes the level file with the square in the
# cell's own column, keeping the old text as .bak and saying so on standard output and in the
# window; the next round plays the saved file.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
GAME=$(realpath "$GAME")
SCREEN_PROBE=$(realpath "$SCREEN_PROBE")

NEGATIVE=kestrine_9_negative  # the editor's font
SIZE=64

# The shipped pictures, tiles and robot, and a level made here: a floor and a ceiling of
# squares, open air between, and gentle slopes on the floor in a pattern that no ten columns in
# a row repeat (a shift register's sequence), so that the screen tells which column it shows.
play=$E2E_TMP/play
SLOPES=1000011000101001111010001110010010110111011001101010111111000001
mkdir -p "$play/data/levels"
for part in entities images tiles; do ln -s "$PWD/data/$part" "$play/data/$part"; done
# Writes the level with the named tile in cell (row, column), if given.
write_level() {
    local put_row=${1:--1} put_column=${2:--1} put_name=${3:-}
    for row in 0 1 2 3 4 5 6 7; do
        line=""
        for column in $(seq 0 63); do
            name=empty
            if [ "$row" = 0 ] || [ "$row" = 7 ]; then name=square_0; fi
            if [ "$row" = 6 ] && [ "${SLOPES:$column:1}" = 1 ]; then name=slope_gradual_0; fi
            if [ "$row" = "$put_row" ] && [ "$column" = "$put_column" ]; then name=$put_name; fi
            line+="${line:+ }$name"
        done
        echo "$line"
    done
}
write_level >"$play/data/levels/bumps.lvl"
cp "$play/data/levels/bumps.lvl" "$E2E_TMP/original.lvl"
cd "$play" || fail "cannot enter $play"

# The editor's messages stay up for about two seconds of the game's clock, less than a few
# screen checks can take on a busy machine: the keys go in, shots are taken one after another
# for three seconds, and only then are they looked at. Arguments: keys, check, name of the shots.
# Answers whether one of the shots passes the check.
keys_then_look() {
    local keys=$1 check=$2 name=$3 n=0 i
    send_keys "$WINDOW" "$keys"
    local start=${EPOCHREALTIME/./}
    while [ "$n" -lt 2 ] || [ $((${EPOCHREALTIME/./} - start)) -lt 3000000 ]; do
        "$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/$name.$n.png" 2>>"$E2E_TMP/probe.log" &&
            n=$((n + 1))
    done
    : >"$E2E_TMP/probe.log"
    for ((i = 0; i < n; i++)); do
        "$check" "$E2E_TMP/$name.$i.png" && return 0
    done
    echo "--- the last of $n shots:" >&2
    cat "$E2E_TMP/probe.log" >&2
    return 1
}

in_bumps() { SCREEN_PROBE_LEVEL=bumps shows_scene "$1"; }
crashed() { shows_text_at "$1" crashed "Crashed!" && in_bumps "$1"; }
shows_message() { shows_text_at "$1" message "$MESSAGE" $NEGATIVE; }

start_game_and_wait_until_ready --level bumps
park_pointer
send_keys "$WINDOW" Return
wait_for_screen 40 "$E2E_TMP/crashed.png" crashed || fail "the robot never crashes in bumps.lvl"
echo "crashed: level column $SCENE_COLUMN scrolled $SCENE_SCROLL pixels (gone: $SCENE_GONE)"

# Grid column c holds the level's own column (GRID_COLUMN + c) mod 64 (see tile_editor.sh).
if [ "$SCENE_GONE" = 1 ]; then GRID_COLUMN=$(((SCENE_COLUMN + 1) % 64)); else GRID_COLUMN=$SCENE_COLUMN; fi

# The cell to paint: row 2 (open air all along), grid column 9, far from the robot.
ROW=2 COLUMN=9
X=$((SIZE * COLUMN)) Y=$((SIZE * ROW))
OWN_COLUMN=$(((GRID_COLUMN + COLUMN) % 64))

brush_chosen() { shows_text_at "$1" brushName "square_0" $NEGATIVE; }
tap_key "$WINDOW" period
wait_for_screen 20 "$E2E_TMP/brush.png" brush_chosen || fail "after period the brush is not square_0"

place_pointer $((X + 32)) $((Y + 32))
xdotool mousedown 1
sleep 0.3
xdotool mouseup 1
park_pointer
painted() { shows_tile "$1" "$X" "$Y" square_0; }
bare() { shows_tile "$1" "$X" "$Y" empty; }
wait_for_screen 20 "$E2E_TMP/painted.png" painted || fail "cell $ROW, $COLUMN does not show the painted square"

MESSAGE=Undone
undone() { bare "$1" && shows_message "$1"; }
keys_then_look ctrl+z undone undone || fail "Ctrl+Z does not take the square back, saying \"Undone\""
MESSAGE=Redone
redone() { painted "$1" && shows_message "$1"; }
keys_then_look ctrl+y redone redone || fail "Ctrl+Y does not put the square back, saying \"Redone\""

# Ctrl+S: the saved file is the cave at its start with the square in its own column.
cmp -s data/levels/bumps.lvl "$E2E_TMP/original.lvl" || fail "the level file changed before Ctrl+S"
[ ! -e data/levels/bumps.lvl.bak ] || fail "a .bak appeared before Ctrl+S"
MESSAGE="Saved data/levels/bumps.lvl"
keys_then_look ctrl+s shows_message saved || fail "the window does not say \"$MESSAGE\""
wait_for_output "$MESSAGE"
grep -qx "$MESSAGE" "$E2E_TMP/stdout" || fail "\"$MESSAGE\" does not stand on a line of its own"
write_level "$ROW" "$OWN_COLUMN" square_0 >"$E2E_TMP/expected.lvl"
cmp data/levels/bumps.lvl "$E2E_TMP/expected.lvl" ||
    fail "the saved file is not the cave with square_0 at row $ROW, column $OWN_COLUMN"
cmp data/levels/bumps.lvl.bak "$E2E_TMP/original.lvl" || fail "the .bak does not hold the old text"
[ "$(ls data/levels)" = "$(printf 'bumps.lvl\nbumps.lvl.bak')" ] ||
    fail "the level folder holds more than the level and its .bak: $(ls data/levels)"
echo "saved: square_0 in row $ROW, column $OWN_COLUMN of the file"

# Enter: the new round reads the saved file. Each reading writes a type number per cell, the
# first sharing its line with whatever came before ("Loading. . . ", "Ready!" or the status
# block's last line); the third reading must hold the square in its row and own column.
type_lines() {
    sed -E 's/^(Loading\. \. \. |Ready!|.*\[[01]\])//' "$E2E_TMP/stdout" | grep -xE '[0-9]+'
}
send_keys "$WINDOW" Return
for _ in $(seq 1 300); do
    [ "$(type_lines | wc -l)" -ge 1536 ] && break
    sleep 0.1
done
mapfile -t TYPES < <(type_lines)
[ "${#TYPES[@]}" = 1536 ] || fail "expected the level read three times (1536 type lines), found ${#TYPES[@]}"
squares() { printf '%s\n' "${TYPES[@]:$1:512}" | grep -cx 1; }
[ "$(squares 512)" = 128 ] || fail "the first round did not read the 128 squares of bumps.lvl"
[ "$(squares 1024)" = 129 ] || fail "the new round did not read the saved file's 129 squares"
[ "${TYPES[$((1024 + 64 * ROW + OWN_COLUMN))]}" = 1 ] ||
    fail "the new round has no square in row $ROW, column $OWN_COLUMN"
wait_for_screen 30 "$E2E_TMP/next_round.png" in_bumps || fail "the new round does not show the saved level"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
echo "PASS"
