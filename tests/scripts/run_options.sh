#!/usr/bin/env bash
# What ./run.sh starts once the game is built: the game with the options given passed on as they
# are, and ZEPHLARK_GAME=play, which has the game open the player's game when no option asks for
# another (the app tests hold the game to that). The installing and the build are stand-ins that
# do nothing; so is the game, which writes its ZEPHLARK_GAME and the arguments it got.
#
#   tests/scripts/run_options.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/zephlark-run-options.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/tree/build/src/app" "$work/bin"
cp "$project/run.sh" "$work/tree/"
printf '#!/bin/bash\nexit 0\n' >"$work/tree/scripts/install-deps.sh"
printf '#!/bin/bash\nexit 0\n' >"$work/bin/cmake"
printf '#!/bin/bash\necho "ZEPHLARK_GAME=${ZEPHLARK_GAME:-}" "$*"\n' >"$work/tree/build/src/app/zephlark"
chmod +x "$work/tree/scripts/install-deps.sh" "$work/bin/cmake" "$work/tree/build/src/app/zephlark"

failed=0
while IFS='|' read -r given started; do
    # shellcheck disable=SC2086
    got=$(PATH="$work/bin:$PATH" ZEPHLARK_GAME=studio "$work/tree/run.sh" $given)
    if [ "$got" = "$started" ]; then
        echo "ok: ./run.sh $given starts: $got"
    else
        echo "FAIL: ./run.sh $given starts '$got', not '$started'" >&2
        failed=1
    fi
done <<'CASES'
|ZEPHLARK_GAME=play 
--level level_1|ZEPHLARK_GAME=play --level level_1
--fps 30 --level=my_cave|ZEPHLARK_GAME=play --fps 30 --level=my_cave
--edit --level my_cave|ZEPHLARK_GAME=play --edit --level my_cave
--check level_0|ZEPHLARK_GAME=play --check level_0
--check=level_0 --map m.png|ZEPHLARK_GAME=play --check=level_0 --map m.png
--generate g1 --seed 7|ZEPHLARK_GAME=play --generate g1 --seed 7
--generate=g1|ZEPHLARK_GAME=play --generate=g1
--help|ZEPHLARK_GAME=play --help
-h|ZEPHLARK_GAME=play -h
--version|ZEPHLARK_GAME=play --version
--play --level level_1|ZEPHLARK_GAME=play --play --level level_1
CASES
[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
