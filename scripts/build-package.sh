#!/usr/bin/env bash
# Builds the Debian package with `dpkg-buildpackage -us -uc -b` from a copy of the files git
# tracks (as they stand in this checkout), so that nothing is written into the checkout or
# beside it. The packages and their .changes and .buildinfo land in the given folder,
# build-package/ by default:
#
#   scripts/build-package.sh [folder [build]]
#   apt install ./build-package/zephlark_*.deb
#
# The package is built without the tests and benchmarks: the project's test command runs them.
# Given a build folder too, the package is made from the game that folder holds, built already
# with Debian's flags and the prefix /usr, as the test command builds it (debian/rules,
# ZEPHLARK_PREBUILT), instead of building the game once more.
# Installs first what building and checking the package needs and is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh package
out=$(realpath -m "${1:-build-package}")
prebuilt=""
if [ -n "${2:-}" ]; then
    prebuilt=$(realpath "$2")
    [ -x "$prebuilt/src/app/zephlark" ] || { echo "no game built in $2" >&2; exit 1; }
fi
version=$(dpkg-parsechangelog -S Version)
source=$out/zephlark-$version

rm -rf "$out"
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # What git tracks, as it now stands; a file deleted but not yet committed is left out.
    git ls-files -z | tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null |
        tar -xf - -C "$source"
else
    tar --exclude='./build*' --exclude='./tests/web/node_modules' -cf - . | tar -xf - -C "$source"
fi

cd "$source"
ZEPHLARK_PREBUILT=$prebuilt dpkg-buildpackage -us -uc -b -Jauto
cd "$out"
rm -rf "$source"
ls -1 "$out"
