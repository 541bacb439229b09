#!/usr/bin/env bash
# `morvane --convert` with the hyphen decisions on, against the same run with them off and
# against `cat` of the same files, on a folder holding 1 GiB of OCR-like text. The decisions
# read the folder once more before converting (the word counts). Goal: at least 0.3 of cat's
# throughput with the mode on; the mode off as fast as before.
#
#   bench/decide_throughput.sh      (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE (the program), MAKE_OCR_TEXT (the text generator), TOTAL_MIB (1024),
# FILES (16), REPEAT (3 rounds, each run once a round in turn; the best and the median time of
# each are printed), TMPDIR (where the folder is made).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/folder_timing.sh
morvane=$(realpath "${MORVANE:-build/bench/src/morvane}")
make_ocr=$(realpath "${MAKE_OCR_TEXT:-build/bench/bench/make_ocr_text}")
total_mib=${TOTAL_MIB:-1024}
files=${FILES:-16}
repeat=${REPEAT:-3}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-decide-throughput-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scans" "$work/cat" "$work/win"
: >"$work/none.lst"

ocr_folder "$make_ocr" "$work/scans" "$total_mib" "$files"
bytes=$(cat "$work"/scans/*.txt | wc -c)
run_morvane() {
    MORVANE_WINDIR="$work/win" "$morvane" --convert --words "$work/none.lst" "$@" "$work/scans" \
        '*.txt' >/dev/null
}

names=(cat off vocabulary vocabulary+en_US vocabulary+report)
declare -A times
for _ in $(seq "$repeat"); do
    for name in "${names[@]}"; do
        rm -f "$work"/cat/* "$work"/scans/*.0?? "$work/report.tsv"
        sync
        start=$(now)
        case $name in
            cat) for f in "$work"/scans/*.txt; do cat "$f" >"$work/cat/${f##*/}"; done ;;
            off) run_morvane ;;
            vocabulary) run_morvane --decide=vocabulary --dictionary=none ;;
            vocabulary+en_US) run_morvane --decide=vocabulary --dictionary=en_US ;;
            vocabulary+report) run_morvane --decide=vocabulary --dictionary=none \
                --report="$work/report.tsv" ;;
        esac
        times[$name]="${times[$name]:-} $(echo "$(now) - $start" | bc)"
    done
done

mib=$(echo "scale=1; $bytes / 1048576" | bc)
echo "input: $files files, $mib MiB of OCR-like text; best and median of $repeat rounds"
t_cat=$(best ${times[cat]})
m_cat=$(median ${times[cat]})
for name in "${names[@]}"; do
    t=$(best ${times[$name]})
    m=$(median ${times[$name]})
    printf '%-18s best %5.2f s %7.1f MiB/s %.2f of cat; median %5.2f s %.2f of cat\n' "$name" \
        "$t" "$(echo "$mib / $t" | bc -l)" "$(echo "$t_cat / $t" | bc -l)" "$m" \
        "$(echo "$m_cat / $m" | bc -l)"
done
