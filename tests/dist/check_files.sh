#!/usr/bin/env bash
# The files that install the game, as the build configured them: the manual page formats without
# a warning and covers every option --help lists; the menu entry and the AppStream metadata pass
# their validators; and --version prints the version of debian/changelog, the version's one home.
#
#   tests/dist/check_files.sh <zephlark> <the build's dist folder>
set -u
GAME=${1:?usage: $0 <zephlark> <dist build folder>}
DIST=${2:?usage: $0 <zephlark> <dist build folder>}
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

page=$DIST/zephlark.6
# As lintian formats it: every warning of man or groff counts.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
text=$(MANWIDTH=200 man -E ascii -l "$page" 2>/dev/null)
for option in $(env -u DISPLAY "$GAME" --help | grep -oE -- '(^| )--?[a-z]+' | sort -u); do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || fail "the manual page does not mention $option"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "$section" <<<"$text" || fail "the manual page has no $section section"
done

desktop-file-validate "$DIST/zephlark.desktop" || fail "desktop-file-validate refuses zephlark.desktop"
grep -qx 'Exec=.*/zephlark --play' "$DIST/zephlark.desktop" || fail "the menu entry does not start the player's game (--play)"
for metainfo in "$DIST"/*.metainfo.xml; do
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refuses $metainfo"
done

changelog=$(dirname "$0")/../../debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$(env -u DISPLAY "$GAME" --version)" = "zephlark $version" ] ||
    fail "--version prints $(env -u DISPLAY "$GAME" --version), debian/changelog says $version"
grep -q "<release version=\"$version\"" "$DIST"/*.metainfo.xml || fail "the metadata's release is not $version"

[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
