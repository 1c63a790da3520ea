#!/usr/bin/env bash
# The real game in a real X server: its window, caption, size and icon, its start-up lines,
# and Escape ending it with exit code 0. The same on either SDL 1.2 (classic SDL 1.2 or
# sdl12-compat); where the two libraries hand the window manager different things, each is
# held to what it can do.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"

start_game_and_wait_until_ready
window=$WINDOW

info=$(xwininfo -id "$window")
echo "$info" | grep -q "Width: 768" || fail "window is not 768 wide: $info"
echo "$info" | grep -q "Height: 512" || fail "window is not 512 high: $info"

name=$(xprop -id "$window" WM_NAME)
[ "$name" = 'WM_NAME(STRING) = "Zephlark!"' ] || fail "caption: $name"

# The iconified caption: classic SDL sets it (WM_ICON_NAME and _NET_WM_ICON_NAME);
# sdl12-compat sets none, SDL2 having no such thing. Whatever is set must be "=3".
for property in WM_ICON_NAME _NET_WM_ICON_NAME; do
    value=$(xprop -id "$window" -notype "$property")
    case $value in
        *"not found."*)
            if [ "$SDL_LIBRARY" = classic ] && [ "$property" = WM_ICON_NAME ]; then
                fail "classic SDL sets no iconified caption"
            fi
            ;;
        "$property = \"=3\"") ;;
        *) fail "iconified caption: $value" ;;
    esac
done

# The icon reaches the window manager either way, and shows data/images/icon.png with its
# magenta transparent: classic SDL as a pixmap with a mask in WM_HINTS, sdl12-compat (SDL2) as
# ARGB pictures in _NET_WM_ICON. A way that is there must show the icon; the library's own way
# must be there.
own_way=hints
[ "$SDL_LIBRARY" = classic ] || own_way=net
for way in hints net; do
    answer=$("$SCREEN_PROBE" icon "$window" "$way" 2>&1)
    case $? in
        0) echo "$answer" ;;
        3) [ "$way" != "$own_way" ] || fail "$SDL_LIBRARY gives no icon in its own way: $answer" ;;
        *) fail "the window icon: $answer" ;;
    esac
done

# The game asks sdl12-compat for SDL2's software renderer: its window needs no OpenGL, on
# either library.
gl=$(awk '$6 ~ /\/(libGL|libGLX|libEGL|libLLVM|[a-z0-9_]+_dri)[.-]/ { print $6 }' \
    "/proc/$GAME_PID/maps" | sort -u)
[ -z "$gl" ] || fail "the game has loaded OpenGL: $gl"

head -c 11 "$E2E_TMP/stdout" | grep -qxF "Loading. . " || fail "standard output does not start with the loading line"
# Between the loading line and "Ready!" the level is filled: one type number per cell, 512.
# Every picture loads, so nothing else is written.
loading=$(cat "$E2E_TMP/stdout")
loading=${loading#Loading. . . }
loading=${loading%%Ready!*}
types=$(printf '%s\n' "$loading" | grep -cE '^[0-9]+$' || true)
[ "$types" = 512 ] || fail "expected 512 type lines before Ready!, found $types"
others=$(printf '%s\n' "$loading" | grep -vE '^[0-9]+$|^$' || true)
[ -z "$others" ] || fail "unexpected start-up lines: $others"

send_keys "$window" Escape
wait_for_exit
code=$EXIT_CODE
[ "$code" = 0 ] || fail "Escape ended the game with exit code $code"
# The line the game was writing on is ended before it exits.
last=$(tail -c 1 "$E2E_TMP/stdout" | od -An -tx1 | tr -d ' \n')
[ "$last" = 0a ] || fail "standard output does not end with a line end (last byte: ${last:-none})"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output"
echo "PASS"
