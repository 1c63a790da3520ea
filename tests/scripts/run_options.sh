#!/usr/bin/env bash
# What ./run.sh starts once the game is built: the player's game (--play) with the options given
# passed on, or, for options that ask for another game, those options alone. The installing and
# the build are stand-ins that do nothing; so is the game, which writes the arguments it got.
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
printf '#!/bin/bash\necho "$*"\n' >"$work/tree/build/src/app/zephlark"
chmod +x "$work/tree/scripts/install-deps.sh" "$work/bin/cmake" "$work/tree/build/src/app/zephlark"

failed=0
while IFS='|' read -r given started; do
    # shellcheck disable=SC2086
    got=$(PATH="$work/bin:$PATH" "$work/tree/run.sh" $given)
    if [ "$got" = "$started" ]; then
        echo "ok: ./run.sh $given starts: $got"
    else
        echo "FAIL: ./run.sh $given starts '$got', not '$started'" >&2
        failed=1
    fi
done <<'CASES'
|--play
--level level_1|--play --level level_1
--fps 30 --level=my_cave|--play --fps 30 --level=my_cave
--edit --level my_cave|--edit --level my_cave
--check level_0|--check level_0
--check=level_0 --map m.png|--check=level_0 --map m.png
--generate g1 --seed 7|--generate g1 --seed 7
--generate=g1|--generate=g1
--help|--help
-h|-h
--version|--version
--play --level level_1|--play --level level_1
CASES
[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
