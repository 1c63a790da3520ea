#!/usr/bin/env bash
# The real game's pace in a private Xvfb, at --fps 60, at --fps 120 and with no option: frames a
# second and the spread of the frame times, from a stamp of every flip of the screen
# (bench/FlipStamps.cpp, loaded into the unchanged game with LD_PRELOAD).
#
#   bench/pace.sh [seconds a window, default 10]
#
# Run from the project root after a build (build/). Each pace plays two rounds, each begun with
# Enter and flown with no key held: one of level_0, where the robot falls, crashes within a few
# seconds and the frames go on behind "Crashed!", measured over the first window after the
# countdown (play, then the crash) and over the next (crashed); and one in an empty cave (a
# level that doesn't exist), where the robot never crashes, measured over one window in play.
# The countdown's three seconds are left out: the windows begin with the first frame after it.
# To measure the game on sdl12-compat, give it in LD_LIBRARY_PATH
# (scripts/sdl12-compat-runtime.sh prints it); the library the game ran on is printed.
set -Eeuo pipefail
trap 'echo "bench/pace.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."

seconds=${1:-10}
game=$PWD/build/src/app/zephlark
stamper=$PWD/build/bench/libflip_stamps.so
[ -x "$game" ] && [ -f "$stamper" ] ||
    { echo "build the game and the benchmarks first (cmake --build build)" >&2; exit 1; }
[ ! -e data/levels/bench_open_cave.lvl ] || { echo "data/levels/bench_open_cave.lvl must not exist" >&2; exit 1; }

source bench/game_in_xvfb.sh
bench_begin pace-bench
take_display
unset SDL_VIDEODRIVER

library=""

# One round: the stamp file, then the game's arguments. Enter a second after the window shows,
# then the countdown and two windows of play, then Escape.
play_round() {
    local stamps=$1
    shift
    ZEPHLARK_FLIP_STAMPS=$stamps LD_PRELOAD=$stamper "$game" "$@" >/dev/null 2>&1 &
    game_pid=$!
    local window
    window=$(game_window "$*")
    if grep -q '/libSDL2-2\.0\.so' "/proc/$game_pid/maps"; then library=sdl12-compat; else library="classic SDL 1.2"; fi
    xdotool mousemove --window "$window" --sync 600 500
    sleep 1
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key Return
    sleep $((4 + 2 * seconds + 1))
    close_game
}

# The stamp (microseconds) of the first frame after the countdown: the flip that follows the
# third pause of a second or more.
after_countdown() {
    awk 'NR > 1 && $1 - last >= 900000 { gaps++; if (gaps == 3) { print $1; found = 1; exit } }
         { last = $1 }
         END { if (!found) exit 1 }' "$1" || { echo "no countdown in $1" >&2; exit 1; }
}

# One line of figures for the frames shown from `from` for `seconds` (stamps in microseconds):
# frames a second, then the frame times in milliseconds: median, mean, standard deviation,
# 1st and 99th percentile, least and most.
window_figures() {
    local stamps=$1 from=$2
    awk -v from="$from" -v to=$((from + seconds * 1000000)) \
        '$1 >= from && $1 < to { if (seen) printf "%.3f\n", ($1 - last) / 1000; last = $1; seen = 1 }' \
        "$stamps" | sort -n |
        awk '{ v[NR] = $1; sum += $1; squares += $1 * $1 }
             END {
                 mean = sum / NR; sd = sqrt(squares / NR - mean * mean)
                 p1 = v[int(NR * 0.01) + 1]; p99 = v[int(NR * 0.99) > 0 ? int(NR * 0.99) : 1]
                 median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                 printf "%8.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %6.2f\n",
                     1000 * NR / sum, median, mean, sd, p1, p99, v[1], v[NR]
             }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
names=("--fps 60" "--fps 120" "no --fps")
options=("--fps 60" "--fps 120" "")
for i in 0 1 2; do
    # shellcheck disable=SC2086
    play_round "$work/$i.level_0" ${options[$i]}
    # shellcheck disable=SC2086
    play_round "$work/$i.open" ${options[$i]} --level bench_open_cave
    echo "${names[$i]}: done" >&2
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "The game's pace in Xvfb ($library), windows of $seconds s; $(date -u '+%Y-%m-%d %H:%M UTC'),"
echo "$(nproc) cores ($(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)),"
echo "load average $load_before before, $load_after after."
echo
printf '%-10s %-34s %8s  %s\n' pace "frames shown" frames/s \
    "frame time, ms: median   mean     sd     1%    99%    min    max"
for i in 0 1 2; do
    start=$(after_countdown "$work/$i.level_0")
    printf '%-10s %-34s %s\n' "${names[$i]}" "level_0, play and crash" \
        "$(window_figures "$work/$i.level_0" "$start")"
    printf '%-10s %-34s %s\n' "" "level_0, the next window, crashed" \
        "$(window_figures "$work/$i.level_0" $((start + seconds * 1000000)))"
    start=$(after_countdown "$work/$i.open")
    printf '%-10s %-34s %s\n' "" "an empty cave, in play" \
        "$(window_figures "$work/$i.open" "$start")"
done
