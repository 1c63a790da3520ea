#!/usr/bin/env bash
# Installs, from Debian's packages, what one purpose needs and is missing:
#
#   scripts/install-deps.sh play      # build and play the game (./run.sh)
#   scripts/install-deps.sh web       # the browser version too (./run.sh --web)
#   scripts/install-deps.sh package   # build and check the Debian package (scripts/build-package.sh)
#   scripts/install-deps.sh test      # every stage of the test command (./test.sh), with
#                                     # puppeteer-core from npm in tests/web/node_modules
#
# One line says what is missing and why before anything is installed. When everything is present
# it returns at once without touching apt or npm. Every apt-get call waits while another package
# manager holds the lock (scripts/apt-get-waiting.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/apt-get-waiting.sh

usage() {
    echo "usage: $0 play|web|package|test" >&2
    exit 2
}
[ $# -eq 1 ] || usage
purpose=$1

# The packages the game's own build needs are its package's build dependencies, named once in
# debian/control; debhelper (asked for as debhelper-compat) only builds the package.
build_depends() {
    sed -n '/^Build-Depends:/,/^[^ ]/p' debian/control | sed '1s/^Build-Depends://; /^[^ ]/d' |
        tr ',' '\n' | sed 's/[[(<].*//; s/|.*//; s/ //g; /^$/d; s/^debhelper-compat$/debhelper/'
}
mapfile -t game < <(echo g++; echo make; build_depends | grep -vx debhelper)
# Each purpose's own packages; the lists below add them to what they build on.
browser=(emscripten nodejs)
package=(build-essential dpkg-dev debhelper lintian desktop-file-utils appstream)
tests=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev  # the unit tests and benchmarks
  lld                                                    # their link, several times faster
  man-db                                                 # the manual page's check
  clang libclang-rt-14-dev                               # the fuzz targets
  xvfb xauth xdotool x11-utils libx11-dev                # the end-to-end tests and soak test
  chromium npm                                           # the browser version's tests
)

case $purpose in
    play) why="To build the game"; packages=("${game[@]}") ;;
    web) why="To build the browser version"; packages=("${game[@]}" "${browser[@]}") ;;
    package) why="To build the Debian package"; packages=("${game[@]}" "${package[@]}") ;;
    test) why="To run the tests"
          packages=("${game[@]}" "${browser[@]}" "${package[@]}" "${tests[@]}") ;;
    *) usage ;;
esac

# One look at dpkg's database for all of them; a package it has never heard of is missing too.
installed=" $(dpkg-query -W -f='${Package}=${Status}\n' "${packages[@]}" 2>/dev/null |
    sed -n 's/=install ok installed$//p' | tr '\n' ' ' || true) "
missing=()
for p in "${packages[@]}"; do
    case $p in
        # Node.js and npm may come from elsewhere than Debian (a node with its own npm): any will do.
        nodejs) command -v node >/dev/null 2>&1 && continue ;;
        npm) command -v npm >/dev/null 2>&1 && continue ;;
        *) [[ $installed == *" $p "* ]] && continue ;;
    esac
    missing+=("$p")
done

if [ ${#missing[@]} -ne 0 ]; then
    echo "$why: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    [ "$(id -u)" -eq 0 ] || apt_get_command=(sudo apt-get)
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$purpose" = test ]; then
    # puppeteer-core at the version tests/web/package-lock.json pins; it drives Debian's chromium
    # and downloads no browser of its own.
    lock=tests/web/package-lock.json
    wanted=$(node -p "require('./$lock').packages['node_modules/puppeteer-core'].version")
    installed=$(node -p "try { require('./tests/web/node_modules/puppeteer-core/package.json').version } catch { '' }")
    if [ "$installed" != "$wanted" ]; then
        echo "$why: installing puppeteer-core $wanted from npm into tests/web/node_modules"
        (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
    fi
fi
