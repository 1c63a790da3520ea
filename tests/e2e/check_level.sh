#!/usr/bin/env bash
# The real game's level checker on a machine without a display: the first level is clean and
# passable and gets its map; a misspelt tile name, a closed cave, a missing level and a map that
# can't be written each give their line and their exit code, control bytes come out escaped, an
# empty level file is a file problem; a wrong command line stays 2. (The pilot's flights cost
# seconds in the sanitizer build, so the levels made here are closed early, and the second
# shipped level is checked by the unit tests.)
GAME=$1
source "$(dirname "$0")/lib.sh"
GAME=$(realpath "$GAME")

# Width and height from a PNG file's header.
png_size() {
    local bytes
    bytes=($(od -An -tu1 -j16 -N8 "$1"))
    echo "$(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3]))x$(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))"
}

for level in level_0; do
    run_without_display --check "$level" --map "$E2E_TMP/$level.png"
    [ "$CODE" = 0 ] || fail "--check $level: exit code $CODE: $OUT $ERR"
    [[ $OUT == "data/levels/$level.lvl: passable: flown three times round, and once round from each of the 48 ways a round can begin; narrowest at column "* ]] ||
        fail "--check $level says: $OUT"
    [ "$(printf '%s\n' "$OUT" | wc -l)" = 1 ] || fail "--check $level wrote more than its verdict: $OUT"
    [ -z "$ERR" ] || fail "--check $level wrote to standard error: $ERR"
    [ "$(head -c 8 "$E2E_TMP/$level.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        fail "the map of $level is no PNG file"
    [ "$(png_size "$E2E_TMP/$level.png")" = 4096x512 ] ||
        fail "the map of $level is $(png_size "$E2E_TMP/$level.png"), not 4096x512"
done

# Every passable verdict ends with the level's grade for a person.
for graded in "level_0 easy" "level_1 fair"; do
    read -r name grade <<<"$graded"
    run_without_display --check "$name"
    [ "$CODE" = 0 ] || fail "--check $name: exit code $CODE: $OUT $ERR"
    [[ $OUT == *"; for a person: $grade ("*" of 100 flights with human timing get through), tightest at column "* ]] ||
        fail "--check $name gives no grade $grade: $OUT"
done

# A content tree of its own: the shipped pictures, tiles and robot, and levels made here from
# rows of names: rock along the top and the bottom, six open rows between.
tree=$E2E_TMP/tree
mkdir -p "$tree/data/levels"
for part in entities images tiles; do ln -s "$PWD/data/$part" "$tree/data/$part"; done
# write_level NAME [ROW COLUMN WORD]...: the level with the given words put into it.
write_level() {
    local name=$1
    shift
    local row column line word
    for row in 0 1 2 3 4 5 6 7; do
        line=""
        for column in $(seq 0 63); do
            word=empty
            if [ "$row" = 0 ] || [ "$row" = 7 ]; then word=square_0; fi
            local i
            for ((i = 1; i <= $#; i += 3)); do
                local r=${!i} c_index=$((i + 1)) w_index=$((i + 2))
                if [ "$r" = "$row" ] && [ "${!c_index}" = "$column" ]; then word=${!w_index}; fi
            done
            line+="${line:+ }$word"
        done
        echo "$line"
    done >"$tree/data/levels/$name.lvl"
}
closed=()
for row in 0 1 2 3 4 5 6 7; do closed+=("$row" 20 square_0); done
write_level closed "${closed[@]}"
write_level misspelt 2 5 sqare_0 "${closed[@]}"
cd "$tree" || fail "cannot enter $tree"

# The sixth word of the third line starts at column 1 + 5 x 6.
# A problem in the files wins over an impassable cave.
run_without_display --check misspelt
[ "$CODE" = 1 ] || fail "--check misspelt: exit code $CODE, expected 1"
[[ $OUT == 'data/levels/misspelt.lvl:3:31: "sqare_0" is no tile name: the cell repeats empty'* ]] ||
    fail "--check misspelt says: $OUT"
[[ $OUT == *"impassable: every flight has crashed by frame 142, at column 20; its rock at rows 1-6 stops the last flights, at rows 1-6" ]] ||
    fail "--check misspelt gives no verdict: $OUT"

run_without_display --check closed
[ "$CODE" = 3 ] || fail "--check closed: exit code $CODE, expected 3"
# The verdict says why in the studio's words: the column is rock from top to bottom.
[[ $OUT =~ ^data/levels/closed\.lvl:[1-8]:[0-9]+:\ impassable:\ every\ flight\ has\ crashed\ by\ frame\ 142,\ at\ column\ 20\;\ its\ rock\ at\ rows\ [0-7]-[0-7]\ stops\ the\ last\ flights,\ at\ rows\ [0-7]-[0-7]$ ]] ||
    fail "--check closed says: $OUT"

run_without_display --check nowhere
[ "$CODE" = 1 ] || fail "--check nowhere: exit code $CODE, expected 1"
[ "$OUT" = "data/levels/nowhere.lvl: can't be opened (No such file or directory)" ] ||
    fail "--check nowhere says: $OUT"

# Bytes that would drive the terminal (ESC ] 0 ; x BEL retitles it), here in the level's own
# name, come out escaped.
run_without_display --check $'\e]0;x\a'
[ "$CODE" = 1 ] || fail "--check with control bytes in the name: exit code $CODE, expected 1"
[ "$OUT" = "data/levels/\\x1b]0;x\\x07.lvl: can't be opened (No such file or directory)" ] ||
    fail "--check with control bytes in the name says: $(printf '%q' "$OUT")"

# An empty level file is a problem in the file: no verdict, and no map.
: >"$tree/data/levels/blank.lvl"
run_without_display --check blank --map "$E2E_TMP/blank.png"
[ "$CODE" = 1 ] || fail "--check blank: exit code $CODE, expected 1"
[ "$OUT" = "data/levels/blank.lvl: holds no words: there is no level to fly" ] ||
    fail "--check blank says: $OUT"
[ ! -e "$E2E_TMP/blank.png" ] || fail "--check blank drew a map"

run_without_display --check closed --map "$E2E_TMP/no/such/folder/map.png"
[ "$CODE" = 4 ] || fail "a map into a missing folder: exit code $CODE, expected 4"
[[ $ERR == "zephlark: the map can't be written: "* ]] || fail "a map into a missing folder: $ERR"

run_without_display --map "$E2E_TMP/m.png"
[ "$CODE" = 2 ] || fail "--map alone: exit code $CODE, expected 2"
[[ $ERR == "zephlark: option '--map' goes with --check"* ]] || fail "--map alone: $ERR"
[ ! -e "$E2E_TMP/m.png" ] || fail "--map alone wrote a map"

run_without_display --check level_0 --level level_1
[ "$CODE" = 2 ] || fail "--check with --level: exit code $CODE, expected 2"
echo "PASS"
