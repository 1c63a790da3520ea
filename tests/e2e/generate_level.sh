#!/usr/bin/env bash
# The real game's --generate on a machine without a display, in a content tree of its own: a new
# cave from seed 7 is written where Ctrl+S would save it, proven and graded fair, and --check
# calls it sound; the same seed writes the same bytes; eight seeds write eight caves, each with
# slopes, cliffs or curves; easy and hard caves are graded so; a seed from the clock is printed
# and makes the level again. An existing level is never touched (exit 2), and a bad name, seed
# or grade is a usage error (exit 2) that writes nothing.
GAME=$1
source "$(dirname "$0")/lib.sh"
GAME=$(realpath "$GAME")

tree=$E2E_TMP/tree
mkdir -p "$tree/data/levels"
for part in entities images tiles; do ln -s "$PWD/data/$part" "$tree/data/$part"; done
cd "$tree" || fail "cannot enter $tree"
levels=data/levels

run_without_display --generate g1 --seed 7
[ "$CODE" = 0 ] || fail "--generate g1 --seed 7: exit code $CODE: $OUT $ERR"
[ -z "$ERR" ] || fail "--generate wrote to standard error: $ERR"
mapfile -t lines <<<"$OUT"
[ "${#lines[@]}" = 3 ] || fail "--generate printed ${#lines[@]} lines: $OUT"
[ "${lines[0]}" = "$levels/g1.lvl" ] || fail "--generate names its file as: ${lines[0]}"
[ "${lines[1]}" = "seed 7, grade fair" ] || fail "--generate names its seed as: ${lines[1]}"
[[ ${lines[2]} == "$levels/g1.lvl: passable: flown three times round, and once round from each of the 48 ways a round can begin"* ]] ||
    fail "--generate's verdict: ${lines[2]}"
[[ ${lines[2]} =~ \;\ for\ a\ person:\ fair\ \([0-9]+\ of\ 100\ flights\ with\ human\ timing\ get\ through\) ]] ||
    fail "--generate's grade: ${lines[2]}"
[ "$(wc -l <"$levels/g1.lvl")" = 8 ] || fail "g1.lvl is not eight rows"
[ "$(head -1 "$levels/g1.lvl" | wc -w)" = 64 ] || fail "g1.lvl's rows are not 64 tiles"

run_without_display --check g1
[ "$CODE" = 0 ] || fail "--check g1: exit code $CODE: $OUT"
[[ $OUT == "${lines[2]}" ]] || fail "--check g1 says: $OUT, --generate said: ${lines[2]}"

run_without_display --generate g2 --seed 7
[ "$CODE" = 0 ] || fail "--generate g2 --seed 7: exit code $CODE: $ERR"
cmp -s "$levels/g1.lvl" "$levels/g2.lvl" || fail "seed 7 wrote different bytes the second time"

# Eight seeds, eight caves, each shaped by more than squares.
for seed in 1 2 3 4 5 6 7 8; do
    run_without_display --generate "s$seed" --seed "$seed"
    [ "$CODE" = 0 ] || fail "--generate s$seed: exit code $CODE: $ERR"
    grep -qE 'slope_|cliff_|curve_' "$levels/s$seed.lvl" || fail "s$seed has no slope, cliff or curve"
done
[ "$(for f in "$levels"/s?.lvl; do md5sum <"$f"; done | sort -u | wc -l)" = 8 ] ||
    fail "eight seeds did not give eight different caves"

for grade in easy hard; do
    run_without_display --generate "$grade" --grade "$grade" --seed 3
    [ "$CODE" = 0 ] || fail "--grade $grade: exit code $CODE: $ERR"
    [[ $OUT == *"; for a person: $grade ("* ]] || fail "--grade $grade graded: $OUT"
done

# A seed from the clock is printed, and makes the same level again.
run_without_display --generate clock
[ "$CODE" = 0 ] || fail "--generate clock: exit code $CODE: $ERR"
seed=$(sed -n 's/^seed \([0-9]*\), grade fair$/\1/p' <<<"$OUT")
[ -n "$seed" ] || fail "--generate without a seed printed no seed: $OUT"
run_without_display --generate again --seed "$seed"
cmp -s "$levels/clock.lvl" "$levels/again.lvl" || fail "the printed seed $seed made another cave"

# An existing level stays as it was.
cp "$levels/g1.lvl" "$E2E_TMP/g1.before"
touch -d '2001-01-01' "$levels/g1.lvl"
run_without_display --generate g1 --seed 8
[ "$CODE" = 2 ] || fail "--generate over g1: exit code $CODE, expected 2"
[[ $ERR == "zephlark: the level g1 exists already ($levels/g1.lvl): --generate makes only new levels" ]] ||
    fail "--generate over g1 says: $ERR"
cmp -s "$levels/g1.lvl" "$E2E_TMP/g1.before" || fail "--generate changed the existing g1"
[ "$(stat -c %Y "$levels/g1.lvl")" = "$(date -d 2001-01-01 +%s)" ] || fail "--generate touched g1"
[ ! -e "$levels/g1.lvl.bak" ] || fail "--generate made a backup of g1"

# Usage errors write nothing.
before=$(ls "$levels" | sort)
while IFS='|' read -r what expected args; do
    read -ra words <<<"$args"
    run_without_display "${words[@]}"
    [ "$CODE" = 2 ] || fail "$what: exit code $CODE, expected 2"
    [[ $ERR == "zephlark: $expected"* ]] || fail "$what says: $ERR"
    [[ $ERR == *"Usage: zephlark [options]"* ]] || fail "$what gives no usage"
done <<'CASES'
a slash in the name|invalid level name 'a/b'|--generate a/b
a seed that is no number|invalid seed 'seven'|--generate n1 --seed seven
a negative seed|option '--seed' needs a number|--generate n2 --seed -7
a seed too large|invalid seed '18446744073709551616'|--generate n3 --seed 18446744073709551616
an unknown grade|invalid grade 'medium'|--generate n4 --grade medium
a seed without --generate|option '--seed' goes with --generate|--seed 7
CASES
[ "$(ls "$levels" | sort)" = "$before" ] || fail "a refused command line wrote a file"
echo "PASS"
