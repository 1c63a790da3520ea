#!/usr/bin/env bash
# The window's full screen on a real X server: the render tests' X11 case, run in Xvfb on X11's
# video driver, switches the game's window to full screen and back.
RENDER_TESTS=$1
source "$(dirname "$0")/lib.sh"

start_x
SDL_VIDEODRIVER=x11 "$RENDER_TESTS" --gtest_filter=Graphics.DISABLED_FullScreenOnX11 \
    --gtest_also_run_disabled_tests >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" ||
    fail "full screen on X11 failed"
grep -q '^\[  PASSED  \] 1 test\.$' "$E2E_TMP/stdout" || fail "the X11 case did not run"
echo "PASS"
