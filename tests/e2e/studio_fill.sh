#!/usr/bin/env bash
# F in the real window: on a new level, a stalactite painted into column 5 (rows 0 to 2), then F:
# the studio says "Way: passable, fair" once the fill is in, and Ctrl+S saves a level whose column
# 5 is the author's and whose every other column holds cave, which --check calls passable and
# fair. Ctrl+Z and Ctrl+S save the author's column alone. With column 20 closed from top to
# bottom, F changes nothing and says "No fill gets past column 20".
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

# Waits up to the seconds given (longer on slow builds) for a line of standard output.
line_within() {
    local seconds=$(($1 * ${ZEPHLARK_E2E_PATIENCE:-1})) text=$2
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
        grep -qxF "$text" "$E2E_TMP/stdout" && return 0
        sleep 0.1
    done
    return 1
}

# Clicks the cells of view column $1 from row $2 to row $3, one click each.
click_column() {
    local row
    for row in $(seq "$2" "$3"); do
        place_pointer $(($1 * SIZE + 32)) $((row * SIZE + 32))
        xdotool click 1
        sleep 0.1
    done
    park_pointer
}

start_studio NEWFILL
view_at_home
brush_to_square
click_column 5 0 2
stalactite() { shows_tile "$1" $((5 * SIZE)) $((2 * SIZE)) square_0; }
wait_for_screen 10 "$E2E_TMP/stalactite.png" stalactite || fail "the stalactite is not painted"

send_keys "$WINDOW" f
line_within 20 "Way: passable, fair" || fail "no \"Way: passable, fair\" after F: $(tr '\r' '\n' <"$E2E_TMP/stdout" | grep Way)"
echo "F: Way: passable, fair"
save_level
for row in 0 1 2 3 4 5 6 7; do
    words=($(sed -n "$((row + 1))p" data/levels/NEWFILL.lvl))
    [ "${#words[@]}" = 64 ] || fail "row $row of the saved level has ${#words[@]} words"
    expected=empty
    [ "$row" -le 2 ] && expected=square_0
    [ "${words[5]}" = "$expected" ] || fail "column 5, row $row is ${words[5]}, not the author's $expected"
done
for column in $(seq 0 63); do
    [ "$column" = 5 ] && continue
    cut -d' ' -f$((column + 1)) data/levels/NEWFILL.lvl | grep -qv '^empty$' ||
        fail "column $column of the filled level is empty"
done
check=$("$GAME" --check NEWFILL) || fail "--check does not call the filled level sound and passable: $check"
[[ $check == *": passable: "*"; for a person: fair ("* ]] || fail "--check says: $check"
echo "saved: column 5 the author's, every other column cave; --check: passable, fair"

send_keys "$WINDOW" ctrl+z
sleep 0.3
save_level
level_text 0:5:square_0 1:5:square_0 2:5:square_0 >"$E2E_TMP/author.lvl"
cmp data/levels/NEWFILL.lvl "$E2E_TMP/author.lvl" || fail "after Ctrl+Z the saved level is not the author's column alone"
echo "Ctrl+Z, Ctrl+S: the author's column alone"

# Column 20 closed by the author: the view on columns 10 to 21, its column 10 clicked full.
for _ in $(seq 1 10); do send_keys "$WINDOW" Right; done
at_ten() { in_view_at 10 "$1"; }
wait_for_screen 10 "$E2E_TMP/ten.png" at_ten || fail "the view does not stand on column 10"
click_column 10 0 7
closed() { shows_tile "$1" $((10 * SIZE)) $((7 * SIZE)) square_0; }
wait_for_screen 10 "$E2E_TMP/closed.png" closed || fail "column 20 is not closed"
save_level
cp data/levels/NEWFILL.lvl "$E2E_TMP/closed.lvl"
send_keys "$WINDOW" f
line_within 20 "No fill gets past column 20" || fail "F over a closed column 20 does not say so"
sleep 0.5
[ "$(caption)" = "Zephlark! - NEWFILL" ] || fail "the refused fill changed the level: the caption is \"$(caption)\""
save_level
cmp data/levels/NEWFILL.lvl "$E2E_TMP/closed.lvl" || fail "the refused fill changed the level"
echo "column 20 closed: F says \"No fill gets past column 20\" and changes nothing"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "the studio ended with exit code $EXIT_CODE"
echo PASS
