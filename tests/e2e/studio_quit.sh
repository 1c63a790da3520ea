#!/usr/bin/env bash
# No quit loses the studio's work silently, in the real window: with nothing unsaved one
# Escape ends the game; with an unsaved edit the first Escape leaves it running and says
# "Unsaved edits: Ctrl+S saves, Escape again quits", the second ends it with exit code 0, and
# the level file is as it was.
GAME=$1
source "$(dirname "$0")/lib.sh"
: "${SCREEN_PROBE:?the screen_probe program}"
source "$(dirname "$0")/studio_lib.sh"

MESSAGE="Unsaved edits: Ctrl+S saves, Escape again quits"

level_text 0:0:square_0 >data/levels/kept.lvl
cp data/levels/kept.lvl "$E2E_TMP/original.lvl"

start_studio kept
send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Escape with nothing unsaved ended the game with exit code $EXIT_CODE"
echo "nothing unsaved: one Escape ended the game"
kill "$XVFB_PID" 2>/dev/null
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=""

start_studio kept
view_at_home
brush_to_square
place_pointer $((4 * SIZE + 32)) $((3 * SIZE + 32))
xdotool click 1
park_pointer
wait_for_caption "Zephlark! - kept *"

# The message stays about two seconds: shots are taken first, looked at afterwards.
send_keys "$WINDOW" Escape
for n in 0 1 2 3 4 5; do
    "$SCREEN_PROBE" capture "$WINDOW" "$E2E_TMP/asked.$n.png" 2>/dev/null
    sleep 0.15
done
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the first Escape with an unsaved edit ended the game"
seen=""
for n in 0 1 2 3 4 5; do
    shows_text_at "$E2E_TMP/asked.$n.png" studioMessage "$MESSAGE" $NEGATIVE && seen=yes && break
done
[ -n "$seen" ] || { cat "$E2E_TMP/probe.log" >&2; fail "the window does not say \"$MESSAGE\""; }
grep -qx "$MESSAGE" "$E2E_TMP/stdout" || fail "standard output does not say \"$MESSAGE\""
echo "the first Escape asked: $MESSAGE"

send_keys "$WINDOW" Escape
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "the second Escape ended the game with exit code $EXIT_CODE"
cmp data/levels/kept.lvl "$E2E_TMP/original.lvl" || fail "quitting changed the level file"
[ ! -s "$E2E_TMP/stderr" ] || fail "unexpected standard error output: $(cat "$E2E_TMP/stderr")"
echo "PASS"
