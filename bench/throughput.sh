#!/usr/bin/env bash
# Times the conversion of one OCR-like file against a plain copy of the same file with cat,
# for a 1 MiB and a 1 GiB input, and prints the peak memory of the conversion.
#
#   bench/throughput.sh [BUILD_DIR [WORK_DIR]] [-- CONVERT_FILE_OPTIONS...]
#
# BUILD_DIR is a build with -DMORVANE_BENCH=ON (default build/bench, the `bench` preset).
# WORK_DIR holds the input and the two outputs (default: a fresh folder under /tmp); about
# three times the largest input must fit there. The files are deleted at the end.
set -euo pipefail

build=build/bench
work=
if [ $# -gt 0 ] && [ "$1" != -- ]; then build=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != -- ]; then work=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" = -- ]; then shift; fi
convert_options=("$@")

make_text=$build/bench/make_ocr_text
convert=$build/bench/convert_file
for tool in "$make_text" "$convert"; do
    [ -x "$tool" ] || { echo "missing $tool: build the bench preset first" >&2; exit 1; }
done
if [ -z "$work" ]; then work=$(mktemp -d /tmp/morvane-throughput-XXXXXX); fi
mkdir -p "$work"
input=$work/input.txt
copy=$work/copy.txt
output=$work/output.txt
trap 'rm -f "$input" "$copy" "$output"' EXIT

now() { date +%s%N; }

# Best wall time in nanoseconds of ROUNDS rounds, each running the command REPEAT times.
best_time() {
    local rounds=$1 repeat=$2 best= start end i r
    shift 2
    for ((r = 0; r < rounds; r++)); do
        rm -f "$copy" "$output"
        sync
        start=$(now)
        for ((i = 0; i < repeat; i++)); do "$@"; done
        end=$(now)
        if [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; then best=$((end - start)); fi
    done
    echo "$best"
}

copy_with_cat() { cat "$input" >"$copy"; }
convert_file() { "$convert" "${convert_options[@]}" "$input" "$output"; }

# MB/s (10^6 bytes per second) for BYTES moved in NANOSECONDS.
rate() { awk -v b="$1" -v ns="$2" 'BEGIN { printf "%.0f", b / (ns / 1e9) / 1e6 }'; }

printf '%-6s %12s %12s %8s %14s\n' input 'cat MB/s' 'convert MB/s' ratio 'peak RSS KiB'
for spec in 1MiB:1048576:200 1GiB:1073741824:1; do
    IFS=: read -r label bytes repeat <<<"$spec"
    "$make_text" "$bytes" "$input"
    cat "$input" >/dev/null  # warm the cache
    cat_ns=$(best_time 3 "$repeat" copy_with_cat)
    convert_ns=$(best_time 3 "$repeat" convert_file)
    rss=$(/usr/bin/time -f %M "$convert" "${convert_options[@]}" "$input" "$output" 2>&1 >/dev/null)
    total=$((bytes * repeat))
    cat_rate=$(rate "$total" "$cat_ns")
    convert_rate=$(rate "$total" "$convert_ns")
    printf '%-6s %12s %12s %8s %14s\n' "$label" "$cat_rate" "$convert_rate" \
        "$(awk -v a="$convert_rate" -v b="$cat_rate" 'BEGIN { printf "%.2f", a / b }')" "$rss"
done
