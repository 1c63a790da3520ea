#!/usr/bin/env bash
# Installs the build into a prefix of its own with `cmake --install` (nothing goes into the
# system) and plays the installed game there (installed_game.sh).
#
#   tests/e2e/install_and_play.sh <cmake> <build folder>
set -u
CMAKE=${1:?usage: $0 <cmake> <build folder>}
BUILD=${2:?usage: $0 <cmake> <build folder>}
prefix=$(mktemp -d /tmp/zephlark-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
"$CMAKE" --install "$BUILD" --prefix "$prefix" >"$prefix.log" 2>&1 ||
    { echo "FAIL: cmake --install:" >&2; cat "$prefix.log" >&2; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
bash "$(dirname "$0")/installed_game.sh" "$prefix/games/zephlark" "$prefix"
