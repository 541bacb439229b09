#!/usr/bin/env bash
# Times the conversion of one OCR-like file against a plain copy of the same file with cat,
# for a 1 MiB and a 1 GiB input, and prints the peak memory of the conversion. GNU cat copies
# within the kernel (copy_file_range) where it can; dd with 64 KiB blocks is shown beside it
# as the copy through a program's own buffer, which is what the converter has to do.
#
#   bench/throughput.sh [BUILD_DIR [WORK_DIR]] [-- CONVERT_FILE_OPTIONS...]
#
# BUILD_DIR is a build with -DMORVANE_BENCH=ON (default build/bench, the `bench` preset).
# WORK_DIR holds the input and the two outputs (default: a fresh folder under /tmp); about
# three times the largest input must fit there. The files are deleted at the end. ROUNDS
# (default 5) rounds are timed; the best of each tool counts. The 1 MiB figures are of 200
# runs in a row, so they include the start of each program.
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

# Wall time in nanoseconds of running the command REPEAT times, from a synced disk.
time_of() {
    local repeat=$1 start end i
    shift
    rm -f "$copy" "$output"
    sync
    start=$(now)
    for ((i = 0; i < repeat; i++)); do "$@"; done
    end=$(now)
    echo $((end - start))
}

copy_with_cat() { cat "$input" >"$copy"; }
copy_with_dd() { dd if="$input" of="$copy" bs=64K status=none; }
convert_file() { "$convert" "${convert_options[@]}" "$input" "$output"; }

# MB/s (10^6 bytes per second) for BYTES moved in NANOSECONDS.
rate() { awk -v b="$1" -v ns="$2" 'BEGIN { printf "%.0f", b / (ns / 1e9) / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
min() { if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi; }

rounds=${ROUNDS:-5}
printf '%-6s %9s %9s %13s %9s %9s %13s\n' input 'cat MB/s' 'dd MB/s' 'convert MB/s' \
    '/ cat' '/ dd' 'peak RSS KiB'
for sizes in 1MiB:1048576:200 1GiB:1073741824:1; do
    IFS=: read -r label bytes repeat <<<"$sizes"
    "$make_text" "$bytes" "$input"
    cat "$input" >/dev/null  # warm the cache
    # The three take turns, so that a busy moment of the machine hits all of them; the best
    # round of each counts.
    cat_ns= dd_ns= convert_ns=
    for ((r = 0; r < rounds; r++)); do
        cat_ns=$(min "$cat_ns" "$(time_of "$repeat" copy_with_cat)")
        dd_ns=$(min "$dd_ns" "$(time_of "$repeat" copy_with_dd)")
        convert_ns=$(min "$convert_ns" "$(time_of "$repeat" convert_file)")
    done
    rss=$(/usr/bin/time -f %M "$convert" "${convert_options[@]}" "$input" "$output" 2>&1 >/dev/null)
    total=$((bytes * repeat))
    cat_rate=$(rate "$total" "$cat_ns")
    dd_rate=$(rate "$total" "$dd_ns")
    convert_rate=$(rate "$total" "$convert_ns")
    printf '%-6s %9s %9s %13s %9s %9s %13s\n' "$label" "$cat_rate" "$dd_rate" "$convert_rate" \
        "$(ratio "$convert_rate" "$cat_rate")" "$(ratio "$convert_rate" "$dd_rate")" "$rss"
done
