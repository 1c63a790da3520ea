#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first the normal build
# (warnings are errors) on the classic SDL 1.2, then the Debian package (built, checked by
# lintian, unpacked into a temporary folder and played there), then the same build's tests on
# sdl12-compat (the SDL 1.2 API over SDL2), then the tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets (the file readers', and a level saved and
# read back) built with clang and run for a few seconds each, last the browser version built
# with Emscripten and played in headless Chromium. Both ctest runs include the soak test
# (tests/soak/run.sh): a minute of random play on the normal build, half a minute on the
# sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh test
jobs=$(nproc)

echo "== build and test =="
# The tests and benchmarks on, also in a build folder ./run.sh made for playing alone.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHLARK_WERROR=ON -DZEPHLARK_TESTS=ON \
    -DZEPHLARK_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ZEPHLARK_EXPECT_SDL=classic ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the Debian package: built, checked by lintian, unpacked and played =="
# Built into build-package/ and unpacked into a temporary folder: nothing is installed.
ZEPHLARK_EXPECT_SDL=classic tests/package/run.sh build/tests/e2e/screen_probe

echo "== the same build's tests on sdl12-compat (the SDL 1.2 API over SDL2) =="
# Unpacked into the build tree, not installed. The tests check that the game and the test
# programs really load sdl12-compat (ZEPHLARK_EXPECT_SDL): from their memory maps. The programs
# of plain game logic and the set-up scripts' test call nothing of SDL: they ran above.
sdl12compat=$(./scripts/sdl12-compat-runtime.sh build/sdl12-compat)
LD_LIBRARY_PATH=$sdl12compat${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} ZEPHLARK_EXPECT_SDL=sdl12-compat \
    ctest --test-dir build --output-on-failure -j "$jobs" -LE "logic|scripts"

echo "== sanitizer build and test =="
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZEPHLARK_SANITIZE=ON \
    -DZEPHLARK_WERROR=ON -DZEPHLARK_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/sanitizer/lsan.supp":print_suppressions=0 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== fuzz targets: build with clang and a short run of each =="
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPHLARK_FUZZ=ON \
    -DZEPHLARK_TESTS=OFF -DZEPHLARK_BENCH=OFF -DZEPHLARK_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target entity_reader_fuzz tile_reader_fuzz level_reader_fuzz \
    level_round_trip_fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

echo "== web: the browser build, played in headless Chromium =="
./scripts/build-web.sh
SCREEN_PROBE="$PWD/build/tests/e2e/screen_probe" node --test tests/web/game.test.mjs
