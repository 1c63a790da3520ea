#!/usr/bin/env bash
# Fetches sdl12-compat (the SDL 1.2 API over SDL2, what newer systems ship as SDL 1.2) and
# whatever it needs at run time that this machine has not installed, as Debian packages, and
# unpacks them into the given folder. Nothing is installed: the classic SDL 1.2 stays the
# library the game is built and run against. Prints the LD_LIBRARY_PATH that makes the game
# load sdl12-compat instead.
#
#   scripts/sdl12-compat-runtime.sh <folder>
#
# Idempotent: a folder unpacked completely before is only checked.
set -euo pipefail
source "$(dirname "$0")/apt-get-waiting.sh"

dir=${1:?usage: $0 <folder>}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root=$dir/root
stamp=$dir/complete

# The two folders to load from: sdl12-compat's own (its libSDL-1.2.so.0 stands apart from the
# classic one's name on purpose) and the one holding SDL2 and the other libraries.
library_path() {
    local compat sdl2
    compat=$(find "$root" -path '*/sdl12-compat/libSDL-1.2.so.0' 2>/dev/null | head -n1)
    sdl2=$(find "$root" -name 'libSDL2-2.0.so.0' 2>/dev/null | head -n1)
    [ -n "$compat" ] && [ -n "$sdl2" ] || return 1
    echo "$(dirname "$compat"):$(dirname "$sdl2")"
}

if [ -f "$stamp" ] && library_path >/dev/null; then
    library_path
    exit 0
fi

# sdl12-compat, SDL2 and the two libraries SDL2 needs that a machine with the classic SDL 1.2
# lacks, and whatever else of theirs apt would install here.
packages=(libsdl1.2-compat libsdl2-2.0-0 libsamplerate0 libdecor-0-0)
simulate() {
    apt-get -s -q install --no-install-recommends "${packages[@]}" 2>/dev/null
}
if ! simulate >/dev/null; then
    # A fresh machine may not have read the package lists yet.
    echo "sdl12-compat: reading the package lists" >&2
    apt_get update -q >&2
fi
wanted=$(simulate | awk '/^Inst / { print $2 }') ||
    { echo "sdl12-compat: apt cannot find ${packages[*]}" >&2; exit 1; }
wanted=$(printf '%s\n' $wanted "${packages[@]}" | sort -u)

rm -rf "$dir/debs" "$root" "$stamp"
mkdir -p "$dir/debs" "$root"
echo "sdl12-compat: fetching" $wanted >&2
# shellcheck disable=SC2086
(cd "$dir/debs" && apt_get download -q -o APT::Sandbox::User=root $wanted >&2)
for deb in "$dir"/debs/*.deb; do
    dpkg -x "$deb" "$root"
done

path=$(library_path) || { echo "sdl12-compat: the packages hold no libSDL-1.2.so.0 and libSDL2" >&2; exit 1; }
# Every library they link against must be found, from the folder or from the system.
unresolved=$(LD_LIBRARY_PATH=$path ldd "${path%%:*}/libSDL-1.2.so.0" "${path##*:}/libSDL2-2.0.so.0" |
    grep 'not found' || true)
[ -z "$unresolved" ] || { echo "sdl12-compat: unresolved libraries: $unresolved" >&2; exit 1; }
touch "$stamp"
echo "$path"
