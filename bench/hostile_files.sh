#!/usr/bin/env bash
# bench/hostile_files.sh <zephlark> <big_picture> [case...]
# Starts the real game in a private X server on data folders made hostile on purpose, one case
# at a time, each in a scratch copy of data/ (the project's own data/ is never touched). For
# every case it prints how long the game took to write "Ready!", its peak memory (VmHWM) by
# then, the messages it wrote besides the type lines, and the exit code that Escape gave.
# Targets: "Ready!" within a second and a peak under 64 MB for every case.
#
# The game runs under an address-space cap (LIMIT_MB, 4096 unless set; 0 for none, as a
# sanitizer build needs), so that a build that still multiplies memory fails with bad_alloc
# instead of taking the machine's memory, and is given WAIT seconds (60 unless set) to get ready.
#
# Cases: shipped (no change), tile_32k, empty_8k, empty_endblocks_5k, square_900k,
# every_tile_at_limits, tile_dev_zero, level_dev_zero, level_fifo, level_100mb, picture_16000
# (all of them when none is named).
set -u
GAME=$(realpath "${1:?usage: bench/hostile_files.sh <zephlark> <big_picture> [case...]}")
BIG_PICTURE=$(realpath "${2:?usage: bench/hostile_files.sh <zephlark> <big_picture> [case...]}")
shift 2
LIMIT_MB=${LIMIT_MB:-4096}
WAIT=${WAIT:-60}
cd "$(dirname "$0")/.."
source tests/e2e/lib.sh

# --- the cases: each makes one change to the scratch data/ folder in the working directory and
# names the file it changed.
frames() { yes "$1" | head -n "$2"; }
endblocks() { yes ENDBLOCK | head -n "$1"; }
block_header() { printf '%s 0 0 64\nBLOCK\n0 0 64 0 0 2\nANIMATION\n%s\n' "$1" "$2"; }

case_tile_32k() {  # every ENDBLOCK copies 2,726 frames
    { block_header SQUARE_0 2726; frames '0 0 64' 2726; endblocks 1817; } >data/tiles/square_0.til
    echo data/tiles/square_0.til
}
case_empty_8k() {
    { block_header EMPTY 662; frames '0 0 64' 662; endblocks 442; } >data/tiles/empty.til
    echo data/tiles/empty.til
}
case_empty_endblocks_5k() {  # 5,296 bytes: 330 frames, then ENDBLOCK lines
    { block_header EMPTY 330; frames '0 0 64' 330; endblocks 400; } | head -c 5296 >data/tiles/empty.til
    echo data/tiles/empty.til
}
case_square_900k() {
    { block_header SQUARE_0 1; frames '0 0 64' 1; endblocks 100000; } >data/tiles/square_0.til
    echo data/tiles/square_0.til
}
case_shipped() { :; }  # the game's own data, for comparison
case_every_tile_at_limits() {  # all tile files as costly as the limits let them be
    local f keyword
    for f in data/tiles/*.til; do
        keyword=$(head -n1 "$f" | cut -d' ' -f1)
        {
            printf '%s 0 0 64\nBLOCK\n0 0 64 0 0 2\n' "$keyword"
            for _ in $(seq 1 16); do
                printf 'ANIMATION\n256\n'
                frames '0 0 64' 256
            done
            endblocks 64
        } >"$f.new"
        mv "$f.new" "$f"
    done
    echo data/tiles/square_0.til
}
case_tile_dev_zero() { ln -sf /dev/zero data/tiles/empty.til && echo data/tiles/empty.til; }
case_level_dev_zero() { ln -sf /dev/zero data/levels/level_0.lvl && echo data/levels/level_0.lvl; }
case_level_fifo() {
    rm data/levels/level_0.lvl
    mkfifo data/levels/level_0.lvl
    echo data/levels/level_0.lvl
}
case_level_100mb() {  # the shipped level, repeated to 100 MB
    local lvl=data/levels/level_0.lvl
    for _ in $(seq 1 272); do cat "$lvl.orig"; done >"$lvl.mb"
    for _ in $(seq 1 100); do cat "$lvl.mb"; done >"$lvl"
    rm "$lvl.mb"
    echo "$lvl"
}
case_picture_16000() {  # 16,000 pixels a side, a 128 by 64 strip's place
    "$BIG_PICTURE" data/images/tiles/square_0.png 16000 16000
    echo data/images/tiles/square_0.png
}

all_cases=(shipped tile_32k empty_8k empty_endblocks_5k square_900k every_tile_at_limits
    tile_dev_zero level_dev_zero level_fifo level_100mb picture_16000)
cases=("$@")
((${#cases[@]} > 0)) || cases=("${all_cases[@]}")

# A child that has ended stays a zombie until it is waited for; it no longer counts as running.
running() { [ -e "/proc/$1" ] && ! grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }
peak_mb() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null; }
file_bytes() { stat -L -c %s "$1" 2>/dev/null || echo "?"; }

start_x
printf '%-20s %10s %9s %10s %5s  %s\n' case bytes ready peak_MB exit messages
for name in "${cases[@]}"; do
    declare -F "case_$name" >/dev/null || fail "unknown case: $name"
    scratch=$(mktemp -d "$E2E_TMP/$name.XXXX")
    cp -r data "$scratch/"
    cp data/levels/level_0.lvl "$scratch/data/levels/level_0.lvl.orig"
    changed=$(cd "$scratch" && "case_$name")
    bytes="-"
    [ -z "$changed" ] || bytes=$(file_bytes "$scratch/$changed")

    out="$scratch/stdout"
    start=$(date +%s.%N)
    (cd "$scratch" && { [ "$LIMIT_MB" = 0 ] || ulimit -v $((LIMIT_MB * 1024)); } && exec "$GAME") \
        >"$out" 2>"$scratch/stderr" &
    GAME_PID=$!
    ready="-"
    peak="-"
    deadline=$(($(date +%s) + WAIT))
    while running "$GAME_PID" && [ "$(date +%s)" -lt "$deadline" ]; do
        if grep -qF "Ready!" "$out"; then
            ready=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
            peak=$(peak_mb "$GAME_PID")
            break
        fi
        sample=$(peak_mb "$GAME_PID")
        peak=${sample:-$peak}
        sleep 0.02
    done

    code="-"
    if [ "$ready" != "-" ]; then
        window=""
        for _ in $(seq 1 100); do
            window=$(xdotool search --pid "$GAME_PID" --name '^Zephlark!$' 2>/dev/null | head -n1)
            [ -n "$window" ] && break
            sleep 0.1
        done
        sleep 1
        sample=$(peak_mb "$GAME_PID")
        peak=${sample:-$peak}
        [ -n "$window" ] && send_keys "$window" Escape
        for _ in $(seq 1 100); do
            running "$GAME_PID" || break
            sleep 0.1
        done
    fi
    if running "$GAME_PID"; then
        kill -9 "$GAME_PID"
        wait "$GAME_PID" 2>/dev/null
        code="killed"
    else
        wait "$GAME_PID"
        code=$?
    fi
    GAME_PID=""
    [ "$ready" = "-" ] || ready=$(printf '%.2fs' "$ready")
    messages=$( (sed -n '1,/Ready!/p' "$out" | sed 's/Loading\. \. \. //; s/Ready!.*//'
        head -c 300 "$scratch/stderr") |
        grep -vE '^[0-9]+$|^$' | sort | uniq -c | sort -rn | head -n 3 |
        awk '{ n = $1; $1 = ""; printf "%s%dx%s", (NR > 1 ? " | " : ""), n, $0 }')
    printf '%-20s %10s %9s %10s %5s  %s\n' "$name" "$bytes" "$ready" "$peak" "$code" "${messages:-none}"
    rm -rf "$scratch"
done
