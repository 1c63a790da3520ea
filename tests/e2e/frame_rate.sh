#!/usr/bin/env bash
# --fps holds the real game to its pace in a real X server: on the welcome picture, and right
# after a round's countdown, when the frames must not race to make up for the 3 s it waited.
# Without the option the game runs as fast as it can, well above that pace. The bands are
# loose: the exact figures are the benchmark's (bench/pace.sh), not a test's.
GAME=$1
source "$(dirname "$0")/lib.sh"

PACE=25

# The number of status blocks the game has written; it writes one every 16 frames.
blocks() { grep -o "Quorrin Engine Demo" "$E2E_TMP/stdout" 2>/dev/null | wc -l; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits until there are more than the given number of blocks; prints the moment it saw them.
wait_for_blocks_beyond() {
    local count=$1 deadline=$((SECONDS + 15))
    while [ "$(blocks)" -le "$count" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no status block for 15 seconds"
        sleep 0.01
    done
    now_ms
}

# Frames a second over the given number of blocks, from the next block on; sets RATE (a whole
# number) and SHOWN (with one decimal, for the messages).
measure_rate() {
    local n=$1 first from to
    first=$(blocks)
    from=$(wait_for_blocks_beyond "$first")
    to=$(wait_for_blocks_beyond $((first + n)))
    RATE=$((16 * n * 1000 / (to - from)))
    SHOWN=$(awk -v f=$((16 * n)) -v ms=$((to - from)) 'BEGIN { printf "%.1f", f * 1000 / ms }')
}

start_game_and_wait_until_ready --fps "$PACE"

# 18 to 26: a quarter under the pace for a busy machine, a few per cent over it at most.
measure_rate 4
echo "--fps $PACE, welcome picture: $SHOWN frames a second"
[ "$RATE" -ge 18 ] && [ "$RATE" -le 26 ] || fail "--fps $PACE on the welcome picture: $SHOWN frames a second"

send_keys "$WINDOW" Return
# The countdown holds the frames for 3 s: the blocks pause, then go on. Had the frames raced to
# make up for the wait, the blocks right after it would come several times too fast.
count=$(blocks)
last=$(now_ms)
deadline=$((SECONDS + 15))
while :; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no pause of the status blocks for the countdown"
    at=$(wait_for_blocks_beyond "$count")
    count=$(blocks)
    [ $((at - last)) -lt 1500 ] || break
    last=$at
done
to=$(wait_for_blocks_beyond $((count + 2)))
RATE=$((16 * 3 * 1000 / (to - at)))
SHOWN=$(awk -v ms=$((to - at)) 'BEGIN { printf "%.1f", 48 * 1000 / ms }')
echo "--fps $PACE, right after the countdown: $SHOWN frames a second"
[ "$RATE" -ge 18 ] && [ "$RATE" -le 26 ] || fail "--fps $PACE after the countdown: $SHOWN frames a second"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape ended the paced game with exit code $EXIT_CODE"

start_game
wait_for_window
wait_for_output "Ready!"
measure_rate 8
echo "no --fps: $SHOWN frames a second"
[ "$RATE" -ge 35 ] || fail "without --fps the game runs at only $SHOWN frames a second"
send_keys "$WINDOW" Escape
wait_for_exit
echo "PASS"
