#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the game, its tests and its tools need; and, from
# npm, puppeteer-core for the browser tests, into tests/web/node_modules (git-ignored).
# Idempotent: when everything is present it returns without touching apt or npm.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential g++ cmake pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libpng-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xdotool x11-utils xauth libx11-dev
  emscripten chromium
  dpkg-dev debhelper lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node.js and npm may come from elsewhere than Debian (a node with its own npm): any will do.
if ! command -v node >/dev/null 2>&1; then missing+=(nodejs); fi
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# puppeteer-core at the version tests/web/package-lock.json pins; it drives Debian's chromium
# and downloads no browser of its own.
wanted=$(node -p "require('./tests/web/package-lock.json').packages['node_modules/puppeteer-core'].version")
installed=$(node -p "try { require('./tests/web/node_modules/puppeteer-core/package.json').version } catch { '' }")
if [ "$installed" != "$wanted" ]; then
  echo "Installing puppeteer-core $wanted into tests/web/node_modules"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
