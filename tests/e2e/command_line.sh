#!/usr/bin/env bash
# The real game's command line: help and version answer without opening a window, wrong
# options and level names are refused with exit code 2, and --level plays the named level
# (read at start-up and again for every round) in a real X server.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
GAME=$(realpath "$GAME")
SCREEN_PROBE=$(realpath "$SCREEN_PROBE")

run_without_display --help
[ "$CODE" = 0 ] || fail "--help exit code $CODE"
[[ $OUT == "Usage: zephlark [options]"* ]] || fail "--help prints no usage: $OUT"
[[ $OUT == *"--level NAME"* ]] || fail "--help does not list --level: $OUT"
[[ $OUT == *"--fps N"* ]] || fail "--help does not list --fps: $OUT"
[[ $OUT == *"Ctrl+S"*"save the level"* ]] || fail "--help does not tell how to save: $OUT"
[ -z "$ERR" ] || fail "--help wrote to standard error: $ERR"

run_without_display --version
[ "$CODE" = 0 ] || fail "--version exit code $CODE"
[[ $OUT =~ ^zephlark\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version prints: $OUT"

# argument, expected piece of the message
refusals=(
    "--bogus|unknown option '--bogus'"
    "--level|option '--level' needs a level name"
    "--level=|the level name is empty"
    "--level=../../etc/passwd|can't hold a slash"
    "--level=..|can't hold \"..\""
    "level_0|unexpected argument 'level_0'"
    "--fps|option '--fps' needs a number of frames a second"
    "--fps=0|frame rate 0 is out of range: --fps takes 1 to 1000 frames a second"
    "--fps=60fps|invalid frame rate '60fps'"
)
for refusal in "${refusals[@]}"; do
    arg=${refusal%%|*}
    want=${refusal#*|}
    run_without_display "$arg"
    [ "$CODE" = 2 ] || fail "$arg: exit code $CODE, expected 2"
    [ -z "$OUT" ] || fail "$arg: wrote to standard output: $OUT"
    [[ $ERR == "zephlark: "*"$want"* ]] || fail "$arg: standard error does not say \"$want\": $ERR"
    [[ $ERR == *"Usage: zephlark [options]"* ]] || fail "$arg: no usage on standard error"
done

# A content tree of its own: the shipped pictures, tiles and robot, and a level of its own, a
# floor and a ceiling of squares with a gentle slope every fourth column. No rotation of
# level_0 looks like it, so the screen tells which level is drawn.
play=$E2E_TMP/play
mkdir -p "$play/data/levels"
for part in entities images tiles; do ln -s "$PWD/data/$part" "$play/data/$part"; done
for row in 0 1 2 3 4 5 6 7; do
    line=""
    for column in $(seq 0 63); do
        name=empty
        if [ "$row" = 0 ] || [ "$row" = 7 ]; then name=square_0; fi
        if [ "$row" = 6 ] && [ $((column % 4)) = 0 ]; then name=slope_gradual_0; fi
        line+="${line:+ }$name"
    done
    echo "$line"
done >"$play/data/levels/ledges.lvl"
cd "$play" || fail "cannot enter $play"

start_game_and_wait_until_ready --level ledges
park_pointer

# 512 type lines at start-up: the empty cells are 0, the 128 squares and 16 slopes are not.
loading=$(cat "$E2E_TMP/stdout")
loading=${loading#Loading. . . }
loading=${loading%%Ready!*}
zeros=$(printf '%s\n' "$loading" | grep -cxE '0' || true)
others=$(printf '%s\n' "$loading" | grep -cxE '[1-9][0-9]*' || true)
[ "$zeros/$others" = "368/144" ] || fail "start-up read $zeros empty and $others other cells, not ledges.lvl"

send_keys "$WINDOW" Return
in_ledges() { SCREEN_PROBE_LEVEL=ledges shows_scene "$1"; }
wait_for_screen 8 "$E2E_TMP/ledges.png" in_ledges || fail "the window does not show ledges.lvl"
SCREEN_PROBE_LEVEL=level_0 "$SCREEN_PROBE" scene "$E2E_TMP/ledges.png" "$POINTER_X" "$POINTER_Y" 2>/dev/null &&
    fail "the shot passes for level_0 too, so it tells nothing"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"

# The round began by reading the level again: a second set of 512 type lines, all written out
# once the game has ended. The first of each set shares its line with what came before it:
# "Loading. . . ", "Ready!", or the last line of a status block when sixteen frames passed
# before Enter was taken (as on a busy machine).
rounds=$(sed -E 's/^(Loading\. \. \. |Ready!|.*\[[01]\])//' "$E2E_TMP/stdout" |
    grep -cxE '[0-9]+' || true)
[ "$rounds" = 1024 ] || fail "expected the level read twice (1024 type lines), found $rounds"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
echo "PASS"
