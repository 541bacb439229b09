#!/usr/bin/env bash
# `morvane --convert` on a folder of 10,000 small files against one of 100: the time per file
# may grow by at most 1.5x, and the peak memory should stay flat. The large folder is also
# copied with `cp -r` into the same file system, as the least a program that writes one new
# file per file can cost.
#
#   bench/many_files.sh            (after: cmake --preset bench && cmake --build --preset bench)
#   SMALL=1000 LARGE=50000 LINES=1 bench/many_files.sh     (files of one line, about 60 bytes)
#
# Environment: MORVANE, MAKE_OCR_TEXT, SMALL (100), LARGE (10000), LINES (40 lines a file),
# REPEAT (3 for the large folder, ten times as many for the small one and the empty one, whose
# times are short; the best time counts), TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/folder_timing.sh
# The real program when the bench build has it, else the same command line without the window.
morvane=${MORVANE:-build/bench/src/morvane}
[ -x "$morvane" ] || morvane=build/bench/bench/morvane_convert
morvane=$(realpath "$morvane")
make_ocr=$(realpath "${MAKE_OCR_TEXT:-build/bench/bench/make_ocr_text}")
small=${SMALL:-100}
large=${LARGE:-10000}
lines=${LINES:-40}
repeat=${REPEAT:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-many-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/win"
# Enough text for the large folder, cut into files of LINES lines each.
"$make_ocr" $((large * lines * 70)) "$work/all.txt"


# Converts folder $1, $2 times; prints "best_seconds peak_kib".
run_best() {
    local folder=$1 times=$2 best_s="" peak=0
    for _ in $(seq "$times"); do
        find "$folder" -name "*.000" -delete
        sync
        local start kib s
        start=$(now)
        # The empty folder exits 1 (no file matched); only the time's report is read.
        kib=$({ MORVANE_WINDIR="$work/win" /usr/bin/time -f '%M' "$morvane" --convert \
            --words "$work/none.lst" "$folder" || true; } 2>&1 >/dev/null | tail -n 1)
        s=$(echo "$(now) - $start" | bc)
        if [ -z "$best_s" ] || [ "$(echo "$s < $best_s" | bc)" = 1 ]; then best_s=$s; fi
        if [ "$kib" -gt "$peak" ]; then peak=$kib; fi
    done
    echo "$best_s $peak"
}

# Makes folder $1 with $2 files of LINES lines each.
make_folder() {
    mkdir -p "$work/$1"
    head -n $(($2 * lines)) "$work/all.txt" |
        (cd "$work/$1" && split -l "$lines" -d -a 5 --additional-suffix=.txt - scan)
}

# The program's start and end, with no file to convert, is taken off both times.
mkdir -p "$work/empty"
read -r s_empty _ < <(run_best "$work/empty" $((repeat * 10)))
make_folder small "$small"
make_folder large "$large"
read -r s_small kib_small < <(run_best "$work/small" $((repeat * 10)))
read -r s_large kib_large < <(run_best "$work/large" "$repeat")
# The best of REPEAT copies of the large folder.
s_copy=
for _ in $(seq "$repeat"); do
    rm -rf "$work/copy"
    sync
    start=$(now)
    cp -r "$work/large" "$work/copy"
    s=$(echo "$(now) - $start" | bc)
    if [ -z "$s_copy" ] || [ "$(echo "$s < $s_copy" | bc)" = 1 ]; then s_copy=$s; fi
done
rm -rf "$work/copy"
per_small=$(echo "($s_small - $s_empty) * 1000000 / $small" | bc -l)
per_large=$(echo "($s_large - $s_empty) * 1000000 / $large" | bc -l)
printf 'start and end of the program: %.3f s (taken off both)\n' "$s_empty"
printf '%6d files: %7.2f s  %7.1f us a file  peak %6d KiB\n' "$small" "$s_small" "$per_small" \
    "$kib_small"
printf '%6d files: %7.2f s  %7.1f us a file  peak %6d KiB\n' "$large" "$s_large" "$per_large" \
    "$kib_large"
printf '%6d files: %7.2f s  cp -r of the same folder; converting / copying: %.2f\n' "$large" \
    "$s_copy" "$(echo "$s_large / $s_copy" | bc -l)"
ratio=$(echo "$per_large / $per_small" | bc -l)
printf 'time per file, %d / %d files: %.2f (goal <= 1.50)\n' "$large" "$small" "$ratio"
printf 'peak memory, %d / %d files: %.2f\n' "$large" "$small" \
    "$(echo "$kib_large / $kib_small" | bc -l)"
[ "$(echo "$ratio <= 1.5" | bc)" = 1 ]
