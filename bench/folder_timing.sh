# Sourced by the folder benchmarks: a folder of copies of one OCR-like text, and timing helpers.

# ocr_folder MAKE_OCR_TEXT FOLDER TOTAL_MIB FILES: FILES files part00.txt... holding TOTAL_MIB
# MiB in all, read once so that every run starts from a warm page cache.
ocr_folder() {
    local make_ocr=$1 folder=$2 total_mib=$3 files=$4
    "$make_ocr" $((total_mib * 1024 * 1024 / files)) "$folder/part00.txt"
    for i in $(seq 1 $((files - 1))); do
        cp "$folder/part00.txt" "$(printf '%s/part%02d.txt' "$folder" "$i")"
    done
    cat "$folder"/*.txt >/dev/null
}

now() { date +%s.%N; }
best() { printf '%s\n' "$@" | sort -g | head -n 1; }
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2}'; }
