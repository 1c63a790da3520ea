#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from this folder (where data/ lies).
# With --web it builds the browser version instead and serves it on http://127.0.0.1:8000/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  ./scripts/build-web.sh --target zephlark
  exec node web/serve.mjs build-web/page 8000
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zephlark -j "$(nproc)"
exec ./build/src/app/zephlark "$@"
