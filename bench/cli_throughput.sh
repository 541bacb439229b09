#!/usr/bin/env bash
# `morvane --convert` on a folder holding 1 GiB of OCR-like text, against `cat` of the same
# files into the same file system. Goal: at least half of cat's throughput. GNU cat copies
# within the kernel where it can (copy_file_range); dd with 64 KiB blocks, shown beside it, is
# the copy through a program's own buffer.
#
#   bench/cli_throughput.sh            (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE (the program), MAKE_OCR_TEXT (the text generator), TOTAL_MIB (1024),
# FILES (16), REPEAT (3; the best time of each counts), TMPDIR (where the folder is made).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/folder_timing.sh
# The real program when the bench build has it, else the same command line without the window.
morvane=${MORVANE:-build/bench/src/morvane}
[ -x "$morvane" ] || morvane=build/bench/bench/morvane_convert
morvane=$(realpath "$morvane")
make_ocr=$(realpath "${MAKE_OCR_TEXT:-build/bench/bench/make_ocr_text}")
total_mib=${TOTAL_MIB:-1024}
files=${FILES:-16}
repeat=${REPEAT:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-throughput-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scans" "$work/cat" "$work/win"

ocr_folder "$make_ocr" "$work/scans" "$total_mib" "$files"
bytes=$(cat "$work"/scans/*.txt | wc -c)

cat_times=()
dd_times=()
morvane_times=()
for _ in $(seq "$repeat"); do
    rm -f "$work"/cat/* "$work"/scans/*.000
    sync
    start=$(now)
    for f in "$work"/scans/*.txt; do cat "$f" >"$work/cat/${f##*/}"; done
    cat_times+=("$(echo "$(now) - $start" | bc)")

    rm -f "$work"/cat/*
    sync
    start=$(now)
    for f in "$work"/scans/*.txt; do dd if="$f" of="$work/cat/${f##*/}" bs=64K status=none; done
    dd_times+=("$(echo "$(now) - $start" | bc)")

    rm -f "$work"/cat/*
    sync
    start=$(now)
    MORVANE_WINDIR="$work/win" "$morvane" --convert --words "$work/none.lst" "$work/scans" \
        '*.txt' >/dev/null
    morvane_times+=("$(echo "$(now) - $start" | bc)")
done

t_cat=$(best "${cat_times[@]}")
t_dd=$(best "${dd_times[@]}")
t_morvane=$(best "${morvane_times[@]}")
mib=$(echo "scale=1; $bytes / 1048576" | bc)
echo "input: $files files, $mib MiB of OCR-like text"
printf 'cat:     %6.2f s  %7.1f MiB/s\n' "$t_cat" "$(echo "$mib / $t_cat" | bc -l)"
printf 'dd 64K:  %6.2f s  %7.1f MiB/s\n' "$t_dd" "$(echo "$mib / $t_dd" | bc -l)"
printf 'morvane: %6.2f s  %7.1f MiB/s\n' "$t_morvane" "$(echo "$mib / $t_morvane" | bc -l)"
ratio=$(echo "$t_cat / $t_morvane" | bc -l)
printf 'morvane / cat throughput: %.2f (goal >= 0.50)\n' "$ratio"
printf 'morvane / dd throughput:  %.2f\n' "$(echo "$t_dd / $t_morvane" | bc -l)"
[ "$(echo "$ratio >= 0.5" | bc)" = 1 ]
