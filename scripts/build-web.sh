#!/usr/bin/env bash
# Builds the browser version of the game with Emscripten into build-web/: page/ holds the game's
# page (index.html, index.js, index.wasm and index.data, the packed data/ folder) and bare-loop/
# the page that bench/web_fps.sh measures it against. Extra arguments go to the build, such as
# `--target zephlark`.
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's optimising link finds Debian's node modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DZEPHLARK_TESTS=OFF \
    -DZEPHLARK_BENCH=OFF -DZEPHLARK_WERROR=ON >/dev/null
cmake --build build-web -j "$(nproc)" "$@"
