#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (docs/testing.md):
#
#   ./test.sh           every stage, as CI runs it
#   ./test.sh --quick   the normal build and its own suite alone, for the loop of a day's work
#
# The stages: the build (warnings are errors, Debian's compiler flags; one build holds the game,
# its tools and benchmarks, the test programs, and their twins over the game's libraries built
# with AddressSanitizer and UndefinedBehaviorSanitizer); the tests, in one run: the normal
# build's suite on the classic SDL 1.2 (the soak test's minute of random play among them), the
# sanitized twins, and every test that calls SDL again on sdl12-compat (the SDL 1.2 API over
# SDL2); the Debian package, made from that build's game, checked by lintian, unpacked into a
# temporary folder and played there; the fuzz targets (the file readers', and a level saved and
# read back), built with clang and run for a few seconds each with their regressions; last the
# browser version, built with Emscripten and played in headless Chromium. The fuzz targets and
# the browser version are built beside the tests, at the lowest priority, in the time the tests
# leave the processors. The time of each stage is printed at the end.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
case ${1:-} in
    --quick) quick=true ;;
    "") ;;
    *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
./scripts/install-deps.sh test
jobs=$(nproc)

times=()
declare -A background=()  # the builds running beside the tests
stage_began=$SECONDS
stage() {
    [ -z "${stage_name:-}" ] || times+=("$(printf '%5d s  %s' $((SECONDS - stage_began)) "$stage_name")")
    stage_name=$1
    stage_began=$SECONDS
    [ -z "$1" ] || echo "== $1 =="
}
report() {
    local pid
    for pid in "${background[@]}"; do kill_tree "$pid"; done
    stage ""
    printf '%s\n' "== stage times ==" "${times[@]}" "$(printf '%5d s  in all' "$SECONDS")"
}
trap report EXIT

# Line tables alone (-g1) in the builds the tests make: every report names its files and lines,
# and the game's sources compile a third faster than with the full debug information.
line_tables=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

stage "build"
# Debian's compiler flags and prefix (those the package is built with), so that the package can be
# made from this build's game; linked by lld, several times faster than the default linker. A
# folder that ./run.sh made keeps its generator; a new one is Ninja's.
buildflag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" 2>/dev/null || true; }
generator=()
[ -f build/CMakeCache.txt ] || generator=(-G Ninja)
if $quick; then twins=OFF; else twins=ON; fi
cmake -S . -B build "${generator[@]}" "${line_tables[@]}" -DZEPHLARK_WERROR=ON \
    -DZEPHLARK_TESTS=ON -DZEPHLARK_BENCH=ON -DZEPHLARK_SANITIZED_TESTS=$twins \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$(buildflag CXXFLAGS) $(buildflag CPPFLAGS)" \
    -DCMAKE_C_FLAGS="$(buildflag CFLAGS) $(buildflag CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(buildflag LDFLAGS) -fuse-ld=lld" >/dev/null
compat=""
if ! $quick; then
    # sdl12-compat unpacked into the build folder, not installed; every program and scenario
    # that runs on it checks from its memory map that it really does (ZEPHLARK_EXPECT_SDL).
    compat=$(./scripts/sdl12-compat-runtime.sh build/sdl12-compat)
fi
cmake -S . -B build -DZEPHLARK_SDL12_COMPAT="$compat" >/dev/null
cmake --build build -j "$jobs"

# Work in the background, its output in build/NAME.log: the fuzz targets' and the browser's
# builds at the lowest priority, and later the browser's play. `finish NAME` waits for one and
# shows the end of its log when it failed.
begin() {
    local name=$1
    shift
    local priority=19
    [ "$name" != web-play ] || priority=0
    ( renice -n "$priority" -p "$BASHPID" >/dev/null; "$@" ) >"build/$name.log" 2>&1 &
    background[$name]=$!
}
finish() {
    wait "${background[$1]}" || { tail -n 80 "build/$1.log" >&2; echo "FAIL: $1" >&2; exit 1; }
    unset "background[$1]"
}
kill_tree() {
    local child
    for child in $(pgrep -P "$1" || true); do kill_tree "$child"; done
    kill "$1" 2>/dev/null || true
}
fuzz_build() {
    local generator=()
    [ -f build-fuzz/CMakeCache.txt ] || generator=(-G Ninja)
    CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" "${line_tables[@]}" \
        -DZEPHLARK_FUZZ=ON -DZEPHLARK_TESTS=OFF -DZEPHLARK_BENCH=OFF -DZEPHLARK_WERROR=ON
    cmake --build build-fuzz -j "$jobs" --target entity_reader_fuzz tile_reader_fuzz \
        level_reader_fuzz level_round_trip_fuzz
}
if ! $quick; then
    begin fuzz fuzz_build
    begin web ./scripts/build-web.sh --target zephlark
fi

stage "tests"
# The soak tests go first, then the sanitized programs and the end-to-end scenarios (their COST),
# the many short tests last, filling the gaps. The end-to-end scenarios wait on the game much of
# their time, so one more runs than there are cores.
labels=()
! $quick || labels=(-LE "sanitized|sdl12-compat")
ZEPHLARK_EXPECT_SDL=classic ctest --test-dir build --output-on-failure -j $((jobs + 1)) "${labels[@]}"
$quick && exit 0

stage "the browser's build, if the tests did not outlast it"
finish web
# The browser version is played in Chromium while the package and the fuzz targets have their
# turns (their work at a lower priority): the page mostly waits on the browser.
begin web-play env SCREEN_PROBE="$PWD/build/tests/e2e/screen_probe" node --test tests/web/game.test.mjs

stage "the Debian package: made, checked by lintian, unpacked and played"
# Made into build-package/ from the build's game and unpacked into a temporary folder: nothing
# is installed.
ZEPHLARK_EXPECT_SDL=classic nice -n 5 tests/package/run.sh build/tests/e2e/screen_probe build

stage "fuzz targets: a short run of each and its regressions"
finish fuzz
nice -n 10 ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

stage "web: the browser version played in headless Chromium (begun with the package)"
finish web-play
cat build/web-play.log
