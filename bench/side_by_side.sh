#!/usr/bin/env bash
# One file's conversion side by side with the copies a user could make instead, on one core
# and on all cores: cat (which copies inside the kernel), dd with 64 KiB blocks (a copy through
# the program's own memory, the floor for any program that must look at the bytes) and the perl
# one-liner a user would write to join hyphenated lines. Two inputs of MIB MiB (default 1024):
# the OCR-like text of make_ocr_text (CR LF ends) and real prose, the system's licence texts and
# manual page sources (LF ends) repeated up to the size.
#
#   bench/side_by_side.sh [BUILD_DIR [WORK_DIR]]
#
# BUILD_DIR is a build with -DMORVANE_BENCH=ON (default build/bench). WORK_DIR holds the inputs
# and one output (default: a fresh folder under /tmp); about 3 GiB must fit there. ROUNDS
# (default 5) rounds take every tool in turn, so that a busy moment of the machine hits all of
# them; the median of each tool counts. ONE_CORE (default 0) is the core of the pinned runs.
set -euo pipefail

build=${1:-build/bench}
work=${2:-}
make_text=$build/bench/make_ocr_text
convert=$build/bench/convert_file
for tool in "$make_text" "$convert"; do
    [ -x "$tool" ] || { echo "missing $tool: build the bench preset first" >&2; exit 1; }
done
if [ -z "$work" ]; then work=$(mktemp -d /tmp/morvane-side-XXXXXX); fi
mkdir -p "$work"
output=$work/output.txt
trap 'rm -f "$work/ocr.txt" "$work/prose.txt" "$work/corpus.txt" "$output"' EXIT
rounds=${ROUNDS:-5}
one_core=${ONE_CORE:-0}
bytes=$((${MIB:-1024} * 1024 * 1024))

"$make_text" "$bytes" "$work/ocr.txt"
{
    cat /usr/share/common-licenses/* /usr/share/doc/*/copyright 2>/dev/null || true
    for page in /usr/share/man/man1/*.gz; do zcat "$page" 2>/dev/null || true; done
} >"$work/corpus.txt"
while [ "$(stat -c %s "$work/prose.txt" 2>/dev/null || echo 0)" -lt "$bytes" ]; do
    cat "$work/corpus.txt" >>"$work/prose.txt"
done
truncate -s "$bytes" "$work/prose.txt"
rm -f "$work/corpus.txt"

# Milliseconds of one run of the command, from a synced disk.
time_of() {
    rm -f "$output"
    sync
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

run_cat() { cat "$1" >"$output"; }
run_dd() { dd if="$1" of="$output" bs=64K status=none; }
run_perl() { perl -pe 's/-\r?\n//' "$1" >"$output"; }
run_morvane() { "$convert" "$1" "$output"; }
run_morvane_options() { "$convert" --delete-all --collapse "$1" "$output"; }
tools=(cat dd perl morvane morvane_options)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The pinning is the script's own, which every tool it starts inherits.
all_cores=$(taskset -cp $$ | sed 's/.*: //')
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), cores $all_cores"
printf '%-6s %-6s %-16s %9s %9s %7s %7s\n' input cores tool 'ms' 'MB/s' '/ cat' '/ dd'
for input in ocr prose; do
    cat "$work/$input.txt" >/dev/null  # warm the cache
    for cores in one all; do
        if [ "$cores" = one ]; then
            taskset -cp "$one_core" $$ >/dev/null
        else
            taskset -cp "$all_cores" $$ >/dev/null
        fi
        declare -A times=()
        for ((r = 0; r < rounds; r++)); do
            for tool in "${tools[@]}"; do
                times[$tool]+="$(time_of "run_$tool" "$work/$input.txt") "
            done
        done
        declare -A medians=()
        for tool in "${tools[@]}"; do
            medians[$tool]=$(tr ' ' '\n' <<<"${times[$tool]}" | grep . | median)
        done
        for tool in "${tools[@]}"; do
            ms=${medians[$tool]}
            awk -v i="$input" -v c="$cores" -v t="$tool" -v ms="$ms" -v b="$bytes" \
                -v cat="${medians[cat]}" -v dd="${medians[dd]}" 'BEGIN {
                    printf "%-6s %-6s %-16s %9d %9.0f %7.2f %7.2f\n", i, c, t, ms,
                        b / (ms / 1000) / 1e6, cat / ms, dd / ms }'
        done
        unset times medians
    done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
