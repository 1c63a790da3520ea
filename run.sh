#!/usr/bin/env bash
# Installs what building the game needs and is missing, builds the game and starts it from this
# folder (where data/ lies) as the player's game (--play), passing the options given on to it;
# options that ask for another game (--edit, --check, --generate, --help, --version) are passed
# on alone. With --web it installs what the browser version needs, builds it instead and serves
# it on http://127.0.0.1:8000/.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--web" ]; then
  ./scripts/install-deps.sh web
  ./scripts/build-web.sh --target zephlark
  exec node web/serve.mjs build-web/page 8000
fi
./scripts/install-deps.sh play
# A new build folder (Ninja's) leaves out the tests and benchmarks, whose packages playing doesn't
# need; test.sh turns them on, and a folder it configured keeps them.
options=()
[ -f build/CMakeCache.txt ] || options=(-G Ninja -DZEPHLARK_TESTS=OFF -DZEPHLARK_BENCH=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build build --target zephlark -j "$(nproc)"
# The game itself knows which options ask for another game: ZEPHLARK_GAME=play only chooses the
# one a window opens when none asks.
ZEPHLARK_GAME=play exec ./build/src/app/zephlark "$@"
