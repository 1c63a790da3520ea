# Shared by the level studio's scenarios (studio_*.sh): a content tree of their own (the shipped
# pictures, tiles and robot; levels made or saved here, never the project's), the studio started
# in it on a level, and looks at the window. Sourced after lib.sh, from the project root.

NEGATIVE=kestrine_9_negative  # the editor's font
SIZE=64

GAME=$(realpath "$GAME")
SCREEN_PROBE=$(realpath "$SCREEN_PROBE")
PLAY=$E2E_TMP/play
mkdir -p "$PLAY/data/levels"
for part in entities images tiles; do ln -s "$PWD/data/$part" "$PLAY/data/$part"; done
cd "$PLAY" || fail "cannot enter $PLAY"

# Starts `zephlark --edit --level NAME` in a fresh X server and waits for its window, captioned
# with the level's name, and for its start-up. Sets LEVEL, WINDOW and SDL_LIBRARY.
start_studio() {
    LEVEL=$1
    start_x
    start_game --edit --level "$LEVEL"
    wait_for_window "^Zephlark! - $LEVEL\$"
    wait_for_output "Ready!"
    detect_sdl_library
}

caption() { xdotool getwindowname "$WINDOW"; }

# Waits until the window's caption is the given text.
wait_for_caption() {
    for _ in $(seq 1 100); do
        [ "$(caption)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the caption is \"$(caption)\", not \"$1\""
}

# A level file's text: 8 lines of 64 names, all empty but the cells given as row:column:name.
level_text() {
    local -A named=()
    local cell row column line
    for cell in "$@"; do
        named[${cell%:*}]=${cell##*:}
    done
    for row in 0 1 2 3 4 5 6 7; do
        line=""
        for column in $(seq 0 63); do
            line+="${line:+ }${named[$row:$column]:-empty}"
        done
        echo "$line"
    done
}

# The edit view's text at the top right: where the view stands.
in_view_at() {
    local text="EDIT VIEW  columns $1-$((($1 + 11) % 64)) of 64"
    shows_text_at "$2" studioPlace "$text" $NEGATIVE
}

# Tab, then Home: the edit view on column 0.
view_at_home() {
    send_keys "$WINDOW" Tab Home
    at_home() { in_view_at 0 "$1"; }
    wait_for_screen 10 "$E2E_TMP/view.png" at_home || fail "Tab and Home do not show the edit view at column 0"
}

# One step of the brush from empty: square_0, named at the top.
brush_to_square() {
    send_keys "$WINDOW" period
    brush_square() { shows_text_at "$1" brushName "square_0" $NEGATIVE; }
    wait_for_screen 10 "$E2E_TMP/brush.png" brush_square || fail "after period the brush is not square_0"
}

# Shift held and the left button dragged from (x1, y1) to (x2, y2): a rectangle. With a file
# given, the window is captured into it while the button is still down.
shift_drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 while_down=${5:-}
    place_pointer "$x1" "$y1"
    xdotool keydown shift
    sleep 0.2
    xdotool mousedown 1
    sleep 0.3
    place_pointer "$x2" "$y2"
    sleep 0.3
    if [ -n "$while_down" ]; then
        "$SCREEN_PROBE" capture "$WINDOW" "$while_down" || fail "cannot capture the window"
    fi
    xdotool mouseup 1
    sleep 0.2
    xdotool keyup shift
}

# Ctrl+S, and waits for the saved line on standard output.
save_level() {
    local saved="Saved data/levels/$LEVEL.lvl" before
    before=$(lines_of "$saved")
    send_keys "$WINDOW" ctrl+s
    wait_for_line "$saved" "$before" || fail "Ctrl+S did not save data/levels/$LEVEL.lvl"
}

# Escape, once, and whether the game then ends: waits up to the given seconds.
ends_within() {
    for _ in $(seq 1 $(($1 * 10))); do
        kill -0 "$GAME_PID" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
