#!/usr/bin/env bash
# The Debian package, tried as a player gets it. Builds it with scripts/build-package.sh (into
# build-package/), runs lintian on it (no error and no warning may show), unpacks it with
# `dpkg-deb -x` into a temporary root (nothing is installed on the machine), validates its menu
# entry and AppStream metadata, and plays the unpacked game from / with a home of its own
# (tests/e2e/installed_game.sh): --version prints the package's version, --check passes, the
# real game reaches "Ready!" and plays level_0 in a private X server, Ctrl+S lands in the XDG
# folder, and the unpacked files are byte for byte the same afterwards.
#
#   tests/package/run.sh [screen_probe [build]]
#
# The screen checks need the normal build's screen_probe (build/tests/e2e/screen_probe by
# default). Given a build folder, the package is made from its game (scripts/build-package.sh);
# otherwise the game is built for the package. Runs from anywhere; works in the project's root.
set -euo pipefail
cd "$(dirname "$0")/../.."
probe=$(realpath "${1:-build/tests/e2e/screen_probe}")
[ -x "$probe" ] || { echo "FAIL: no screen_probe at $probe: build the project first" >&2; exit 1; }

start=$SECONDS
log=$(mktemp /tmp/zephlark-package-build.XXXXXX)
./scripts/build-package.sh build-package ${2:+"$2"} >"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; rm -f "$log"; echo "FAIL: the package does not build" >&2; exit 1; }
mv "$log" build-package/build.log
deb=$(ls build-package/zephlark_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "built $deb in $((SECONDS - start)) s"
[ "$version" = "$(dpkg-parsechangelog -S Version)" ] || { echo "FAIL: the package is $version" >&2; exit 1; }

# Every tag lintian shows by default is an error or a warning; none may show.
status=0
lintian --fail-on error,warning build-package/zephlark_*.changes >build-package/lintian.log 2>&1 ||
    status=$?
# Run as root, lintian says it would rather not be; that is no finding.
sed -i '/^running with root privileges is not recommended!$/d' build-package/lintian.log
if [ "$status" != 0 ] || [ -s build-package/lintian.log ]; then
    cat build-package/lintian.log >&2
    echo "FAIL: lintian finds fault with the package" >&2
    exit 1
fi
echo "lintian: no error, no warning"

root=$(mktemp -d /tmp/zephlark-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/zephlark.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
for size in 32 64 128 256; do
    [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/zephlark.png" ] ||
        { echo "FAIL: no $size-pixel icon" >&2; exit 1; }
done
[ -s "$root/usr/share/man/man6/zephlark.6.gz" ] || { echo "FAIL: no manual page" >&2; exit 1; }

SCREEN_PROBE=$probe bash tests/e2e/installed_game.sh "$root/usr/games/zephlark" "$root" "$version"
echo "the package's stage took $((SECONDS - start)) s"
