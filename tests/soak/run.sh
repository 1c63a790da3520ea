#!/usr/bin/env bash
# The soak test: the real game in a private X server for a while, played by a random but
# seeded hand that uses every input the game knows: Space (tapped and held), Enter (which also
# restarts after the crashes that follow), comma and period (tapped and held), D and O, the
# mouse moved inside and outside the window, sometimes in bursts of hundreds of moves, the
# three buttons clicked, held and dragged, and Ctrl with the left button. Escape, Alt with F4
# and every other key are never sent.
#
#   tests/soak/run.sh [seconds [seed]]     60 seconds and a seed taken from the clock by default
#
# GAME names the game binary (build/src/app/zephlark by default). It fails when the game
# crashes or stops running frames, when its memory (resident set) grows by more than
# SOAK_RSS_GROWTH_KB (1024) after the first 20 seconds, when it writes to standard error, when
# a file under data/ changes, or when at the end Escape does not end it with exit code 0. In a
# build with AddressSanitizer, whose memory use is its own, the memory figures are only
# reported; the sanitizers check the rest. The figures go to standard output, with the seed
# that repeats the run's input.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
GAME=${GAME:-$root/build/src/app/zephlark}
case $GAME in /*) ;; *) GAME=$PWD/$GAME ;; esac
DURATION=${1:-60}
SEED=${2:-$(($(date +%s%N) / 1000 % 32768))}
RSS_GROWTH_KB=${SOAK_RSS_GROWTH_KB:-1024}
WARM_UP=20

cd "$root"
source "$root/tests/e2e/lib.sh"
[ -x "$GAME" ] || fail "no game binary at $GAME"
SANITIZED=0
if ldd "$GAME" 2>/dev/null | grep -q libasan; then SANITIZED=1; fi
[[ $DURATION =~ ^[0-9]+$ ]] || fail "the run's length must be a number of seconds, not '$DURATION'"
[ "$SANITIZED" = 1 ] || [ "$DURATION" -gt "$WARM_UP" ] ||
    fail "the run must last longer than the $WARM_UP seconds of warm-up, not $DURATION"

# The hand's choices follow from the seed alone.
RANDOM=$SEED
echo "soak: $DURATION seconds, seed $SEED, $GAME"

data_sums() { find data -type f -print0 | sort -z | xargs -0 sha256sum; }
data_sums >"$E2E_TMP/data.before"

start_game_and_wait_until_ready
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || xdotool windowfocus "$WINDOW"

# --- the hand ---------------------------------------------------------------------------------

# roll lo hi: a random whole number from lo to hi in R.
R=0
roll() { R=$(($1 + RANDOM % ($2 - $1 + 1))); }

# The xdotool commands of one action, and the number of X events they send.
ACTION=()
EVENTS_SENT=0
send() {
    local word
    for word in "${ACTION[@]}"; do
        case $word in
            mousemove | keydown | keyup | mousedown | mouseup) EVENTS_SENT=$((EVENTS_SENT + 1)) ;;
            key | click) EVENTS_SENT=$((EVENTS_SENT + 2)) ;;
        esac
    done
    xdotool "${ACTION[@]}" 2>>"$E2E_TMP/xdotool.log" || fail "xdotool failed: ${ACTION[*]}"
    ACTION=()
}

# Adds n moves of the pointer: inside the 768 by 512 window, or with `anywhere` over the
# whole 1024 by 768 screen, outside the window as often as not.
moves() {
    local n=$1 where=${2:-inside} i
    for ((i = 0; i < n; i++)); do
        if [ "$where" = anywhere ]; then
            roll 0 1023
            local x=$R
            roll 0 767
        else
            roll 0 767
            local x=$R
            roll 0 511
        fi
        ACTION+=(mousemove --window "$WINDOW" "$x" "$R")
    done
}

# Adds a pause of lo to hi milliseconds.
pause() {
    roll "$1" "$2"
    ACTION+=(sleep "$(printf '0.%03d' "$R")")
}

TAPPED=(space Return Return comma period d o)
HELD=(space space space comma period d o)

# One action of the hand, chosen at random.
act() {
    roll 1 100
    local choice=$R
    if [ "$choice" -le 25 ]; then
        roll 1 20
        if ((RANDOM % 4 == 0)); then moves "$R" anywhere; else moves "$R"; fi
    elif [ "$choice" -le 40 ]; then
        roll 0 $((${#TAPPED[@]} - 1))
        ACTION+=(key "${TAPPED[$R]}")
    elif [ "$choice" -le 52 ]; then
        roll 0 $((${#HELD[@]} - 1))
        local held=${HELD[$R]}
        ACTION+=(keydown "$held")
        roll 0 5
        moves "$R"
        if [ "$held" = d ] || [ "$held" = o ]; then pause 50 600; else pause 100 1500; fi
        ACTION+=(keyup "$held")
    elif [ "$choice" -le 67 ]; then
        roll 1 3
        local button=$R
        ACTION+=(mousedown "$button")
        roll 0 15
        local steps=$R i
        for ((i = 0; i < steps; i++)); do
            if ((RANDOM % 5 == 0)); then moves 1 anywhere; else moves 1; fi
            pause 0 60
        done
        ACTION+=(mouseup "$button")
    elif [ "$choice" -le 75 ]; then
        ACTION+=(keydown Control_L)
        moves 1
        ACTION+=(mousedown 1)
        roll 0 8
        moves "$R"
        pause 0 200
        ACTION+=(mouseup 1 keyup Control_L)
    elif [ "$choice" -le 80 ]; then
        roll 100 400
        moves "$R" anywhere
    else
        pause 50 400
    fi
    pause 0 120
    send
}

# Lets everything go: no key or button stays held.
let_go() {
    ACTION=(keyup space keyup comma keyup period keyup d keyup o keyup Control_L
        mouseup 1 mouseup 2 mouseup 3)
    send
}

# --- watching the game ------------------------------------------------------------------------

status_blocks() { grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" | wc -l; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null; }

alive() {
    kill -0 "$GAME_PID" 2>/dev/null && return 0
    wait "$GAME_PID"
    local code=$?
    GAME_PID=""
    fail "the game ended by itself with exit code $code, $SECONDS seconds into the run"
}

# The warm-up: every brush type and its picture once (period held), copies, the editor's
# buttons, both toggles, a few rounds; then random play until the warm-up's end.
start=$SECONDS
ACTION=(key Return sleep 3.5)
send
ACTION=(keydown period sleep 4.5 keyup period keydown comma sleep 1 keyup comma)
send
for button in 2 2 2 1 3 1; do
    moves 1
    ACTION+=(click "$button")
    pause 100 300
    send
done
ACTION=(key d sleep 0.5 key o sleep 0.5 key d sleep 0.5 key o sleep 3 key Return)
send

samples=()
rss_warm=""
rss_peak=0
next_sample=$SECONDS
next_check=$((SECONDS + 15))
next_enter=$((SECONDS + 5))
blocks_at_check=$(status_blocks)
actions=0
while [ $((SECONDS - start)) -lt "$DURATION" ]; do
    alive
    # Enter every few seconds, so that a crashed round does not wait long for the next.
    if [ "$SECONDS" -ge "$next_enter" ]; then
        ACTION=(key Return)
        send
        roll 3 8
        next_enter=$((SECONDS + R))
    fi
    act
    actions=$((actions + 1))
    if ((actions % 20 == 0)); then
        xdotool windowfocus "$WINDOW" 2>/dev/null
    fi
    if [ "$SECONDS" -ge "$next_sample" ]; then
        rss=$(rss_kb)
        [ -n "$rss" ] || alive
        samples+=("$((SECONDS - start)):$rss")
        if [ -z "$rss_warm" ] && [ $((SECONDS - start)) -ge "$WARM_UP" ]; then
            rss_warm=$rss
        elif [ -n "$rss_warm" ] && [ "$rss" -gt "$rss_peak" ]; then
            rss_peak=$rss
        fi
        next_sample=$((SECONDS + 2))
    fi
    if [ "$SECONDS" -ge "$next_check" ]; then
        blocks=$(status_blocks)
        [ "$blocks" -gt "$blocks_at_check" ] ||
            fail "the game ran fewer than 16 frames in 15 seconds (a hang?), $((SECONDS - start)) seconds in"
        blocks_at_check=$blocks
        next_check=$((SECONDS + 15))
    fi
done

let_go
alive
rss_end=$(rss_kb)
[ "$rss_end" -gt "$rss_peak" ] && rss_peak=$rss_end
frames=$((16 * $(status_blocks)))
# Every round reads the level again, writing a line per cell; the first of them may stand on
# the line of the loading text or of a status block.
level_lines=$(grep -cE '^[0-9]+$|(\]|\. )[0-9]+$' "$E2E_TMP/stdout")
rounds=$(((level_lines + 256) / 512 - 1))

# The end: the window is still there, the game still runs frames once it has taken what was
# queued, and Escape ends it with exit code 0.
xdotool search --name '^Zephlark!$' >/dev/null 2>&1 || fail "the game's window is gone"
blocks=$(status_blocks)
for _ in $(seq 1 300); do
    [ "$(status_blocks)" -lt $((blocks + 2)) ] || break
    alive
    sleep 0.1
done
[ "$(status_blocks)" -ge $((blocks + 2)) ] || {
    tail -c 400 "$E2E_TMP/stdout" >&2
    fail "at the end the game ran fewer than 32 frames in 30 seconds"
}
send_keys "$WINDOW" Escape
EVENTS_SENT=$((EVENTS_SENT + 2))
for _ in $(seq 1 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$GAME_PID" 2>/dev/null; then
    echo "--- the last status blocks:" >&2
    tail -c 400 "$E2E_TMP/stdout" >&2
    echo "--- keyboard focus: $(xdotool getwindowfocus 2>&1), the game's window: $WINDOW" >&2
    fail "Escape did not end the game within 30 seconds"
fi
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the game with exit code $EXIT_CODE"

echo "seed $SEED: $actions random actions, $EVENTS_SENT X events sent, at least $frames frames, $rounds rounds"
echo "resident memory: ${rss_warm:-(not sampled)} kB after the $WARM_UP-second warm-up, at most $rss_peak kB after it, $rss_end kB at the end"
echo "samples (seconds:kB): ${samples[*]}"

[ ! -s "$E2E_TMP/stderr" ] || fail "the game wrote to standard error"
data_sums >"$E2E_TMP/data.after"
diff "$E2E_TMP/data.before" "$E2E_TMP/data.after" >&2 || fail "files under data/ changed"
if [ "$SANITIZED" = 0 ]; then
    [ $((rss_peak - rss_warm)) -le "$RSS_GROWTH_KB" ] ||
        fail "resident memory grew by $((rss_peak - rss_warm)) kB after the warm-up (at most $RSS_GROWTH_KB allowed)"
fi
echo "PASS"
