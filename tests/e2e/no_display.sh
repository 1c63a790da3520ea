#!/usr/bin/env bash
# With no display to open a window on, the game says why on standard error and ends with exit
# code 1 at once, drawing nothing in the terminal: SDL's stand-ins for a display (classic SDL
# 1.2's text-art drivers, SDL2's offscreen driver under sdl12-compat) are not taken unless the
# player names them in SDL_VIDEODRIVER. The game runs in a real terminal (a pseudo-terminal
# that `script` records), as a player would start it. The game is the terminal's foreground job
# (timeout --foreground): a game left in a background process group is stopped by the terminal
# (SIGTTOU) the moment a text-art driver sets the terminal up, and draws nothing at all. The
# shell script runs the command with is fixed, since it decides which process group leads.
GAME=$1
source "$(dirname "$0")/lib.sh"
GAME=$(realpath "$GAME")

ESC=$'\x1b'

# Runs the game in a pseudo-terminal, for at most the given seconds, with DISPLAY,
# SDL_VIDEODRIVER and WAYLAND_DISPLAY unset and then the given arguments of env(1) (-u NAME,
# NAME=VALUE). Sets TERMINAL (all the game wrote there, standard output and error alike), CODE
# and MS (how long it ran, in milliseconds).
run_in_terminal() {
    local seconds=$1
    shift
    local command start end
    command=$(printf '%q ' env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" \
        timeout --foreground -k 2 "$seconds" "$GAME")
    start=$(date +%s%N)
    SHELL=/bin/sh script -qefc "$command" "$E2E_TMP/terminal" </dev/null >/dev/null 2>&1
    CODE=$?
    end=$(date +%s%N)
    MS=$(((end - start) / 1000000))
    # The recording, without the lines script adds before and after.
    TERMINAL=$(grep -avE '^Script (started|done) on ' "$E2E_TMP/terminal")
}

# Refused: exit code 1 within two seconds, the reason on the terminal, no escape sequence.
expect_refusal() {
    local what=$1 display_says=$2
    [ "$CODE" = 1 ] || fail "$what: exit code $CODE, expected 1"
    [ "$MS" -le 2000 ] || fail "$what: the game took $MS ms to give up"
    [[ $TERMINAL == "Loading. . . Unable to init SDL: no display to open the game's window on"* ]] ||
        fail "$what: the terminal shows: $TERMINAL"
    [[ $TERMINAL == *"$display_says"* ]] || fail "$what: the reason does not say $display_says: $TERMINAL"
    [[ $TERMINAL == *"choose a video driver with SDL_VIDEODRIVER"* ]] ||
        fail "$what: the reason does not tell how to choose a driver: $TERMINAL"
    [[ $TERMINAL != *"$ESC"* ]] || fail "$what: something was drawn in the terminal: $(cat -v <<<"$TERMINAL" | head -c 400)"
    [[ $TERMINAL != *"Ready!"* ]] || fail "$what: the game went on"
}

run_in_terminal 10
expect_refusal "DISPLAY unset" "(DISPLAY is not set)"

# caca's terminal library ends the process itself when it knows no terminal: the reason is
# given all the same.
run_in_terminal 10 -u TERM
expect_refusal "DISPLAY and TERM unset" "(DISPLAY is not set)"

# A display number that nothing answers on, away from the ones the tests' X servers take.
for n in $(seq 400 499); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
run_in_terminal 10 DISPLAY=":$n"
expect_refusal "DISPLAY=:$n" "DISPLAY is \":$n\", but no display answers there"

# The dummy driver, named, plays with no display as it always has. Which SDL 1.2 the game
# runs on is read from it meanwhile.
env -u DISPLAY SDL_VIDEODRIVER=dummy "$GAME" >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" &
GAME_PID=$!
wait_for_output "Ready!"
detect_sdl_library
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""

# A stand-in the player names is taken: on classic SDL 1.2 the game plays in the terminal with
# caca, drawing there; SDL2 has no text-art driver, and its offscreen driver shows nothing.
# The game plays on until stopped, so the recording is watched until it shows "Ready!" (caca
# loads slowly on a busy machine) and then the game is stopped.
play_in_terminal() {
    local command deadline
    command=$(printf '%q ' env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" \
        timeout --foreground -k 2 30 "$GAME")
    : >"$E2E_TMP/terminal"
    SHELL=/bin/sh script -qefc "$command" "$E2E_TMP/terminal" </dev/null >/dev/null 2>&1 &
    local recorder=$!
    deadline=$(($(date +%s) + 30))
    while [ "$(date +%s)" -lt "$deadline" ] && kill -0 "$recorder" 2>/dev/null; do
        grep -aqF "Ready!" "$E2E_TMP/terminal" && break
        sleep 0.2
    done
    sleep 1  # a few frames drawn after "Ready!"
    pkill -f -- "timeout --foreground -k 2 30 $GAME" 2>/dev/null || true
    wait "$recorder" 2>/dev/null || true
    TERMINAL=$(grep -avE '^Script (started|done) on ' "$E2E_TMP/terminal")
}

if [ "$SDL_LIBRARY" = classic ]; then
    play_in_terminal SDL_VIDEODRIVER=caca TERM=xterm
    [[ $TERMINAL == *"Ready!"* ]] || fail "SDL_VIDEODRIVER=caca: the game did not start: $(cat -v <<<"$TERMINAL" | head -c 400)"
    [[ $TERMINAL == *"$ESC"* ]] || fail "SDL_VIDEODRIVER=caca: nothing was drawn in the terminal"
else
    play_in_terminal SDL_VIDEODRIVER=offscreen
    [[ $TERMINAL == *"Ready!"* ]] || fail "SDL_VIDEODRIVER=offscreen: the game did not start: $TERMINAL"
fi
[[ $TERMINAL != *"Unable to init SDL"* ]] || fail "the driver the player named was refused: $TERMINAL"
echo "PASS"
