#!/usr/bin/env bash
# Builds the browser version and measures it in headless Chromium: the game's frame rate
# against the bare web loop's, the page's download size and the time to its first frame
# (bench/web_fps.mjs). WEB_FPS_TURNS (9) turns of WEB_FPS_SECONDS (5) on each page make a run.
set -euo pipefail
cd "$(dirname "$0")/.."
# The browser version's tools, and Chromium with puppeteer-core that the browser tests use.
./scripts/install-deps.sh test
./scripts/build-web.sh
exec node bench/web_fps.mjs
