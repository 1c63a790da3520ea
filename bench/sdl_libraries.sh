#!/usr/bin/env bash
# The same game binary on both SDL 1.2 libraries, side by side in a private Xvfb: frames a
# second and resident memory on classic SDL 1.2, on sdl12-compat as the game starts it (SDL2's
# software renderer), and on sdl12-compat left to SDL2's own choice (the OpenGL renderer, what
# SDL2 picks when nobody asks: the player's SDL_RENDER_DRIVER=opengl and
# SDL_FRAMEBUFFER_ACCELERATION=1 override the game's request), with the ratios to classic SDL.
#
#   bench/sdl_libraries.sh [seconds a run, default 20] [rounds, default 3]
#
# Run from the project root after a build (build/), as root or where apt may fetch: sdl12-compat
# is unpacked into build/sdl12-compat as the test command does. The runs take turns, round after
# round, so that each library sees the same machine; the medians are printed.
#
# Frames are counted from the game's own status block, written and flushed every sixteenth
# frame: each block is stamped when it arrives, and the frames between two stamps are 16 a block.
# The round is started with Enter and played with no key held (the robot falls and crashes, the
# frames go on). Resident memory is VmRSS at the end of a run; the largest parts of it, by file
# mapped, show where it goes. The welcome picture is captured on each library and must be the
# same pixel for pixel: the game's request changes how the pixels reach the window, not them.
set -Eeuo pipefail
trap 'echo "bench/sdl_libraries.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."

seconds=${1:-20}
rounds=${2:-3}
game=build/src/app/zephlark
probe=build/tests/e2e/screen_probe
[ -x "$game" ] && [ -x "$probe" ] || { echo "build the game and its tests first (./test.sh)" >&2; exit 1; }
compat=$(./scripts/sdl12-compat-runtime.sh build/sdl12-compat)

source bench/game_in_xvfb.sh
bench_begin sdl-bench
take_display
unset SDL_VIDEODRIVER SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

names=("classic SDL 1.2" "sdl12-compat, as the game starts it" "sdl12-compat, SDL2's own choice")
environments=(""
    "LD_LIBRARY_PATH=$compat"
    "LD_LIBRARY_PATH=$compat SDL_RENDER_DRIVER=opengl SDL_FRAMEBUFFER_ACCELERATION=1")

# The processor time a process has used, in milliseconds.
hz=$(getconf CLK_TCK)
cpu_ms() { awk -v hz="$hz" '{ print ($14 + $15) * 1000 / hz }' "/proc/$1/stat"; }

# One run: config index, round. Appends "fps rss_kb game_ms xvfb_ms" (processor milliseconds a
# frame, the game's and the X server's) to $work/<config>.results and leaves the welcome picture
# in $work/<config>.png and the largest mappings in $work/<config>.parts.
run() {
    local c=$1 stamps=$work/$1.stamps
    # shellcheck disable=SC2086
    env ${environments[$c]} "$game" 2>/dev/null |
        perl -MTime::HiRes=time -e '$| = 1; $/ = "Quorrin Engine Demo"; while (<STDIN>) { printf "%.6f\n", time }' \
            >"$stamps" &
    local stamper=$!
    local window
    window=$(game_window "${names[$c]}")
    game_pid=$(xdotool getwindowpid "$window") || { echo "the window names no process" >&2; exit 1; }
    xdotool mousemove --window "$window" --sync 600 500
    sleep 1
    "$probe" capture "$window" "$work/$c.png"
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key Return
    sleep 1
    local from from_game from_x from_wall to to_game to_x to_wall
    from=$(wc -l <"$stamps")
    from_game=$(cpu_ms "$game_pid")
    from_x=$(cpu_ms "$xvfb")
    from_wall=$(date +%s.%N)
    sleep "$seconds"
    to=$(wc -l <"$stamps")
    to_game=$(cpu_ms "$game_pid")
    to_x=$(cpu_ms "$xvfb")
    to_wall=$(date +%s.%N)
    local rss
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status")
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]" }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) if (rss[n] > 0) printf "%8.1f MB  %s\n", rss[n] / 1024, n }' \
        "/proc/$game_pid/smaps" | sort -rn | awk 'NR <= 6' >"$work/$c.parts"
    close_game
    wait "$stamper" 2>/dev/null || true
    # Frames between the first and the last block stamped in the measured time.
    awk -v from="$from" -v to="$to" -v rss="$rss" -v wall="$to_wall $from_wall" \
        -v game="$to_game $from_game" -v x="$to_x $from_x" \
        'function delta(pair, parts) { split(pair, parts, " "); return parts[1] - parts[2] }
         NR == from + 1 { t0 = $1 } NR == to { t1 = $1 }
         END { fps = (to - from - 1) * 16 / (t1 - t0); frames = fps * delta(wall)
               printf "%.1f %d %.2f %.2f\n", fps, rss, delta(game) / frames, delta(x) / frames }' \
        "$stamps" >>"$work/$c.results"
}

for round in $(seq 1 "$rounds"); do
    for c in 0 1 2; do
        run "$c" "$round"
        echo "round $round, ${names[$c]}: $(tail -n1 "$work/$c.results" |
            awk '{ printf "%s frames/s, %.1f MB, %s + %s ms a frame", $1, $2 / 1024, $3, $4 }')" >&2
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
base_fps=$(awk '{ print $1 }' "$work/0.results" | median)
base_rss=$(awk '{ print $2 }' "$work/0.results" | median)
echo
echo "The same game binary for ${seconds} s a run, ${rounds} runs each, medians (Xvfb, $(nproc) cores):"
printf '%-36s %9s %9s %9s %9s %9s %9s\n' "" frames/s resident "frames/s" memory "game ms" "X ms"
printf '%-36s %9s %9s %9s %9s %9s %9s\n' library "" MB "vs classic" "vs classic" "a frame" "a frame"
for c in 0 1 2; do
    column() { awk -v k="$1" '{ print $k }' "$work/$c.results" | median; }
    awk -v n="${names[$c]}" -v f="$(column 1)" -v r="$(column 2)" -v g="$(column 3)" \
        -v x="$(column 4)" -v bf="$base_fps" -v br="$base_rss" \
        'BEGIN { printf "%-36s %9.1f %9.1f %9.2f %9.2f %9.2f %9.2f\n", n, f, r / 1024, f / bf, r / br, g, x }'
done
echo "(game ms and X ms: processor time a frame of the game and of the X server; besides them"
echo "every frame sleeps 6 ms)"
for c in 0 1 2; do
    echo
    echo "Largest resident parts, ${names[$c]}:"
    cat "$work/$c.parts"
done
echo
same=yes
for c in 1 2; do
    cmp -s "$work/0.png" "$work/$c.png" || same=no
done
"$probe" welcome "$work/0.png" || same=no
if [ "$same" = yes ]; then
    echo "The welcome picture is the same, pixel for pixel, on all three, and is the game's."
else
    echo "The welcome picture differs between the libraries." >&2
    exit 1
fi
