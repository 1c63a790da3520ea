#!/usr/bin/env bash
# smoke.sh <fuzzer> <seed dir> <regression dir> <dictionary> [seconds]
# Replays every kept input that once made the fuzzer fail, then fuzzes for a few seconds from
# the seeds in a scratch corpus (the seed folder itself is never written). Inputs go up to
# 64 KB, the most of a tile or entity file that is read, at once rather than growing slowly;
# the dictionary holds the files' keywords and names, and the memory limit is low enough that
# a file which multiplies its size in memory fails.
set -euo pipefail
fuzzer=$1 seeds=$2 regressions=$3 dictionary=$4 seconds=${5:-12}
# A smaller quarantine than ASan's 256 MB leaves the memory limit to what the readers hold.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=64}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../tests/sanitizer/lsan.supp:print_suppressions=0}
limits=(-rss_limit_mb=512 -timeout=10)

shopt -s nullglob
kept=("$regressions"/*)
if ((${#kept[@]} > 0)); then
    "$fuzzer" "${limits[@]}" -runs=1 "${kept[@]}"
fi

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$seeds"/* "$corpus"/
"$fuzzer" "${limits[@]}" -max_len=65536 -len_control=0 -dict="$dictionary" \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$corpus/" "$corpus"
