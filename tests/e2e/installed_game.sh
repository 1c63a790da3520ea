#!/usr/bin/env bash
# The game as a player has it once installed, started from / and from a folder of the player's
# rather than from the project: `--version`; `--check level_1` passes, and --map writes into the
# folder the game was started in; the real game plays level_0 in a private X server; Ctrl+S
# saves into the player's folder below XDG_DATA_HOME (the shipped level_0 and a new level), the
# second save of a run keeping no .bak of the first, and --generate writes there too; and the
# installed files are byte for byte the same afterwards. Last, the executable alone, without its data, says where it looked.
#
#   tests/e2e/installed_game.sh <installed zephlark> <installed tree> [version]
#
# The tree is everything installed (a prefix, or a package unpacked into a folder); the version,
# when given, is what --version must print. Runs from the project root (the screen checks compare
# the window with the project's pictures).
GAME=$1
TREE=${2:?usage: $0 <installed zephlark> <installed tree> [version]}
VERSION=${3:-}
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
GAME=$(realpath "$GAME")
TREE=$(realpath "$TREE")
SCREEN_PROBE=$(realpath "$SCREEN_PROBE")
[ -x "$GAME" ] || fail "no installed game at $GAME"
DATA=$(realpath "$(dirname "$GAME")/../share/games/zephlark")
[ -f "$DATA/levels/level_0.lvl" ] || fail "no installed data beside $GAME"
# The sound effects come with the rest of the data (the script runs from the project root).
for sound in data/sounds/*.wav; do
    cmp -s "$sound" "$DATA/sounds/${sound##*/}" || fail "$sound is not installed as it is"
done

# The player's home, and a folder of theirs to start from.
export HOME=$E2E_TMP/home
export XDG_DATA_HOME=$E2E_TMP/xdg
mkdir -p "$HOME/somewhere"
OWN=$XDG_DATA_HOME/zephlark/levels

checksums() { (cd "$TREE" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
checksums >"$E2E_TMP/tree.before"

# --version, without a display.
out=$(cd / && env -u DISPLAY "$GAME" --version) || fail "--version failed"
[[ $out =~ ^zephlark\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version prints: $out"
[ -z "$VERSION" ] || [ "$out" = "zephlark $VERSION" ] || fail "--version prints $out, not $VERSION"
echo "$out"

# The checker finds the installed data too, and a map named without a folder lands where the
# game was started.
out=$(cd / && env -u DISPLAY "$GAME" --check level_1)
code=$?
[ "$code" = 0 ] || fail "--check level_1 from / exit code $code: $out"
[[ $out == "data/levels/level_1.lvl: passable:"* ]] || fail "--check level_1 says: $out"
out=$(cd "$HOME/somewhere" && env -u DISPLAY "$GAME" --check level_0 --map map.png)
code=$?
[ "$code" = 0 ] || fail "--check level_0 --map map.png exit code $code: $out"
[ -s "$HOME/somewhere/map.png" ] || fail "the map is not in the folder the game started in"
echo "checked from / and from $HOME/somewhere: level_1 and level_0 passable"

# Plays a level from /: the game starts on the installed data and reaches "Ready!".
play() {
    (cd / && exec "$GAME" "$@" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr") &
    GAME_PID=$!
    wait_for_window
    wait_for_output "Ready!"
    detect_sdl_library
}
# Saves with Ctrl+S and waits for the message naming the file.
save() {
    local before
    before=$(lines_of "Saved $1")
    send_keys "$WINDOW" ctrl+s
    wait_for_line "Saved $1" "$before" || true
    grep -qx "Saved $1" "$E2E_TMP/stdout" || fail "Ctrl+S did not say \"Saved $1\""
}
quit() {
    send_keys "$WINDOW" Escape
    wait_for_exit
    [ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"
    [ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
}

start_x
play
if grep -E "Unable to|No game data" "$E2E_TMP/stdout"; then fail "the installed game misses files"; fi
park_pointer
wait_for_screen 10 "$E2E_TMP/welcome.png" shows_welcome || fail "no welcome picture"
send_keys "$WINDOW" Return
wait_for_screen 10 "$E2E_TMP/scene.png" shows_scene || fail "after Enter the window does not show level_0"
echo "plays level_0: level column $SCENE_COLUMN at the left edge, robot at x $SCENE_ROBOT_X"

# Two saves of the shipped level: the player's copy holds it, and since the player had no copy
# before, there is no .bak; the installed level stays as it is.
[ ! -e "$XDG_DATA_HOME" ] || fail "the player's folder exists before any save"
save "$OWN/level_0.lvl"
save "$OWN/level_0.lvl"
quit
cmp "$OWN/level_0.lvl" "$DATA/levels/level_0.lvl" || fail "the player's level_0 is not the cave played"
[ "$(ls "$OWN")" = level_0.lvl ] || fail "the player's folder holds more than level_0.lvl: $(ls "$OWN")"
[ "$(stat -c %a "$XDG_DATA_HOME/zephlark")" = 700 ] || fail "the player's folder is not the player's alone"
echo "saved twice into $OWN, without a .bak"

# A new level: it starts empty and its first save lands in the player's folder.
play --level new_cave
grep -q "Unable to open data/levels/new_cave.lvl$" "$E2E_TMP/stdout" ||
    fail "a new level is not reported as missing from data/levels/"
save "$OWN/new_cave.lvl"
quit
empty_row=$(printf 'empty %.0s' $(seq 1 64))
[ "$(sort -u "$OWN/new_cave.lvl")" = "${empty_row% }" ] || fail "new_cave.lvl is not an empty cave"
[ "$(wc -l <"$OWN/new_cave.lvl")" = 8 ] || fail "new_cave.lvl does not hold 8 rows"
echo "saved a new level into $OWN"

# A generated level goes where Ctrl+S saves: into the player's folder, the installed levels
# untouched; the shipped level_1, which the player has no copy of, is never replaced.
out=$(cd / && env -u DISPLAY "$GAME" --generate made_cave --seed 5 --grade easy)
code=$?
[ "$code" = 0 ] || fail "--generate made_cave exit code $code: $out"
[ "$(head -1 <<<"$out")" = "$OWN/made_cave.lvl" ] || fail "--generate wrote: $out"
[ "$(wc -l <"$OWN/made_cave.lvl")" = 8 ] || fail "made_cave.lvl does not hold 8 rows"
out=$(cd / && env -u DISPLAY "$GAME" --generate level_1 2>&1)
code=$?
[ "$code" = 2 ] || fail "--generate level_1 over the installed level exit code $code: $out"
[ ! -e "$OWN/level_1.lvl" ] || fail "--generate level_1 wrote the player's level_1"
echo "generated a level into $OWN"

checksums >"$E2E_TMP/tree.after"
cmp -s "$E2E_TMP/tree.before" "$E2E_TMP/tree.after" ||
    fail "the installed files changed: $(diff "$E2E_TMP/tree.before" "$E2E_TMP/tree.after")"
echo "the installed files are byte for byte as they were"

# The executable without its data, started from a folder without data/: one line says where it
# looked, before the usual messages.
mkdir -p "$E2E_TMP/alone/games" "$E2E_TMP/alone/start"
cp "$GAME" "$E2E_TMP/alone/games/zephlark"
out=$(cd "$E2E_TMP/alone/start" && env -u DISPLAY "$E2E_TMP/alone/games/zephlark" --check level_0)
code=$?
[ "$code" = 1 ] || fail "--check without data exit code $code"
expected="No game data: looked for $E2E_TMP/alone/start/data/ and $E2E_TMP/alone/share/games/zephlark/"
[ "$(head -n1 <<<"$out")" = "$expected" ] || fail "without data the first line is: $(head -n1 <<<"$out")"
[ "$(grep -c "No game data" <<<"$out")" = 1 ] || fail "the line about the data comes more than once"
grep -q "data/levels/level_0.lvl: can't be opened" <<<"$out" || fail "the usual messages are missing: $out"
echo "without data: $expected"
echo "PASS"
