#!/usr/bin/env bash
# The player's game (--play) in a real window, with its standard output on a real terminal (a
# pseudo-terminal that `script` records), as ./run.sh and the menu entry start it: a round left
# alone crashes with its distance on the screen, one line on the terminal names it, and the best
# file is written into XDG_STATE_HOME; the terminal is never cleared and shows no status block.
# Escape during the next countdown ends the game within a second. Then the game without --play,
# on a terminal of its own, clears it as it always has and writes nothing into the state or the
# home folder.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
GAME=$(realpath "$GAME")

ESC=$'\x1b'

# Starts the game in a pseudo-terminal recorded into the given file, in the background, with
# the given arguments. GAME_PID is the recorder's: it ends when the game ends.
start_in_terminal() {
    local recording=$1
    shift
    local command
    command=$(printf '%q ' env XDG_STATE_HOME="$E2E_TMP/state" HOME="$E2E_TMP/home" "$GAME" "$@")
    : >"$recording"
    SHELL=/bin/sh script -qefc "$command" "$recording" </dev/null >/dev/null 2>&1 &
    GAME_PID=$!
}

# What the game wrote on its terminal, without the lines script adds before and after.
terminal() { grep -avE '^Script (started|done) on ' "$1" | tr -d '\r'; }

# Waits for the recorder to end, up to the given seconds; sets ENDED_MS (when it ended).
wait_for_end() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    while kill -0 "$GAME_PID" 2>/dev/null; do
        [ "$(date +%s%N)" -lt "$deadline" ] || fail "the game did not end within $1 s"
        sleep 0.02
    done
    ENDED_MS=$(($(date +%s%N) / 1000000))
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
}

round_line='^Round 1: ([0-9,]+) columns?, best ([0-9,]+)$'
crash_shown() { shows_text "$1" "$CRASH_X" 220 "$CRASH_TEXT"; }
counting_down() { shows_text_at "$1" getReady "Get ready!"; }
crashed() { shows_text_at "$1" crashed "Crashed!"; }

start_x
mkdir -p "$E2E_TMP/state" "$E2E_TMP/home"
start_in_terminal "$E2E_TMP/play.log" --play
wait_for_window
sleep 0.5
send_keys "$WINDOW" Return

# Left alone the robot falls into the rock; the round's line comes at the crash.
line=""
for _ in $(seq 1 200); do
    line=$(terminal "$E2E_TMP/play.log" | grep -E "$round_line" | head -n1)
    [ -n "$line" ] && break
    sleep 0.1
done
[ -n "$line" ] || fail "no line for the round: the terminal shows $(terminal "$E2E_TMP/play.log" | cat -v | head -c 400)"
[[ $line =~ $round_line ]]
columns=${BASH_REMATCH[1]}
[ "${BASH_REMATCH[2]}" = "$columns" ] || fail "the first round's best is not its distance: $line"
[ "$columns" != 0 ] || fail "the round flew no distance: $line"
echo "the round: $line"

best="$E2E_TMP/state/zephlark/best"
[ -f "$best" ] || fail "no best file at $best"
[ "$(cat "$best")" = "${columns//,/} level_0" ] || fail "the best file holds: $(cat "$best")"
# The sound server's client library keeps its own files under HOME (.config/pulse) when the
# game opens the audio device; the game itself writes nothing there.
written=$(find "$E2E_TMP/home" -mindepth 1 -not -path "$E2E_TMP/home/.config" \
    -not -path "$E2E_TMP/home/.config/pulse" -not -path "$E2E_TMP/home/.config/pulse/*")
[ -z "$written" ] || fail "the player's game wrote under HOME: $written"

CRASH_TEXT="Crashed! $columns columns (best $columns)"
CRASH_X=$((384 - ${#CRASH_TEXT} * 9 / 2))
wait_for_screen 6 "$E2E_TMP/crash.png" crash_shown || fail "the screen does not show \"$CRASH_TEXT\""

# Escape during the next countdown: the game ends at once, not after the count.
send_keys "$WINDOW" Return
entered_ms=$(($(date +%s%N) / 1000000))
wait_for_screen 3 "$E2E_TMP/countdown.png" counting_down || fail "Enter does not count down again"
escaped_ms=$(($(date +%s%N) / 1000000))
xdotool key Escape
wait_for_end 5
echo "Escape to the end: $((ENDED_MS - escaped_ms)) ms; Enter to the end: $((ENDED_MS - entered_ms)) ms"
# Within a second; the sanitizer build, several times slower, is given its patience
# (ZEPHLARK_E2E_PATIENCE). However slow, the game must not wait out the three seconds' count.
[ $((ENDED_MS - escaped_ms)) -le $((1000 * ${ZEPHLARK_E2E_PATIENCE:-1})) ] ||
    fail "Escape during the countdown took $((ENDED_MS - escaped_ms)) ms"
[ $((ENDED_MS - entered_ms)) -lt 3000 ] || fail "the game waited for the countdown to end"

shown=$(terminal "$E2E_TMP/play.log")
[[ $shown != *"$ESC"* ]] || fail "the player's game wrote escape sequences: $(cat -v <<<"$shown" | head -c 400)"
# Where the machine has no sound, standard error says so in one line, and the game plays silently.
shown_rounds=$(grep -v '^No sound: ' <<<"$shown")
[ "$(grep -c '^No sound: ' <<<"$shown")" -le 1 ] || fail "more than one line about the sound: $shown"
[ "$shown_rounds" = "$line" ] || fail "the terminal holds more than the round's line: $(cat -v <<<"$shown" | head -c 400)"

# The game without --play clears its terminal, as it always has, and keeps nothing.
rm -rf "$E2E_TMP/state" "$E2E_TMP/home"
mkdir -p "$E2E_TMP/state" "$E2E_TMP/home"
start_in_terminal "$E2E_TMP/plain.log"
wait_for_window
sleep 0.5
send_keys "$WINDOW" Return
wait_for_screen 20 "$E2E_TMP/plain-crash.png" crashed || fail "the game without --play never shows \"Crashed!\""
send_keys "$WINDOW" Escape
wait_for_end 10
[[ $(terminal "$E2E_TMP/plain.log") == *"$ESC[2J"* ]] || fail "the game without --play did not clear its terminal"
written=$(find "$E2E_TMP/state" "$E2E_TMP/home" -mindepth 1)
[ -z "$written" ] || fail "the game without --play wrote: $written"
echo "PASS"
