#!/usr/bin/env bash
# Builds the browser version of the game with Emscripten into build-web/: page/ holds the game's
# page (index.html, index.js, index.wasm and index.data, the packed data/ folder) and bare-loop/
# the page that bench/web_fps.sh measures it against. Extra arguments go to the build, such as
# `--target zephlark`.
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's optimising link finds Debian's node modules (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten runs on Debian's Python, which it depends on; a `python3` found first on the
# path (a version manager's shim) would put its own start-up before every compiler call.
[ -n "${EMSDK_PYTHON:-}" ] || [ ! -x /usr/bin/python3 ] || export EMSDK_PYTHON=/usr/bin/python3
# A new build folder is Ninja's; one made before keeps its generator.
generator=()
[ -f build-web/CMakeCache.txt ] || generator=(-G Ninja)
# A few sources compiled as one (a unity build): every call of Emscripten's compiler starts its
# Python first, and the headers are read once a batch; the build takes half the time.
emcmake cmake -S . -B build-web "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DZEPHLARK_TESTS=OFF \
    -DZEPHLARK_BENCH=OFF -DZEPHLARK_WERROR=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-web -j "$(nproc)" "$@"
