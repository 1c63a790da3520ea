#!/usr/bin/env bash
# fuzz/run.sh <entity|tile|level|round-trip> [seconds]
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, and fuzzes one reader, or a level saved and read back (round-trip), for 600
# seconds unless told otherwise, with inputs up to 64 KB from the start, the target's dictionary
# and a 512 MB memory limit, as the smoke runs do. The corpus grows in build-fuzz/corpus/<which>/;
# a failing input is written there as crash-*, oom-* or timeout-* and should be kept in
# fuzz/regressions/<target>/ once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:?usage: fuzz/run.sh <entity|tile|level|round-trip> [seconds]}
seconds=${2:-600}
case "$which" in
    entity | tile | level) target=${which}_reader_fuzz ;;
    round-trip) target=level_round_trip_fuzz ;;
    *) echo "unknown target: $which" >&2; exit 2 ;;
esac

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEPHLARK_FUZZ=ON -DZEPHLARK_TESTS=OFF -DZEPHLARK_BENCH=OFF -DZEPHLARK_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "$target"

# Absolute paths: the round trip works from a folder of its own.
corpus=$PWD/build-fuzz/corpus/$which
mkdir -p "$corpus"
cp -n fuzz/seeds/"$target"/* "$corpus"/ 2>/dev/null || true
export SDL_VIDEODRIVER=dummy
# A smaller quarantine than ASan's 256 MB leaves the memory limit to what the readers hold.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
exec build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=512 \
    -max_len=65536 -len_control=0 -dict="$PWD"/fuzz/dictionaries/"$target".dict \
    -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus"
