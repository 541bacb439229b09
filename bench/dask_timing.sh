#!/usr/bin/env bash
# contrib/dask/morvane_dask.py on a local Dask cluster of 2 and of 4 workers (one thread each,
# each running one morvane at a time) against the one-machine run `morvane --convert` of the
# same folder, by the filter's rule and by vocabulary: a folder of OCR-like text (1 GiB in 64
# files), and a folder of many small files, whose time over their number is the overhead a
# file. The outputs are checked to be the one-machine run's.
#
#   bench/dask_timing.sh      (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE, MAKE_OCR_TEXT, TOTAL_MIB (1024), FILES (64), SMALL (400 files of 4 KiB),
# WORKERS ("2 4"), REPEAT (2), TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/folder_timing.sh
morvane=$(realpath "${MORVANE:-build/bench/src/morvane}")
make_ocr=$(realpath "${MAKE_OCR_TEXT:-build/bench/bench/make_ocr_text}")
total_mib=${TOTAL_MIB:-1024}
files=${FILES:-64}
small=${SMALL:-400}
workers=${WORKERS:-2 4}
repeat=${REPEAT:-2}
python=/usr/bin/python3
program=$(realpath contrib/dask/morvane_dask.py)

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-dask-timing-XXXXXX")
pids=()
stop_cluster() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    pids=()
}
trap 'stop_cluster; rm -rf "$work"' EXIT
mkdir -p "$work/big" "$work/small" "$work/win"
export MORVANE_WINDIR=$work/win
ocr_folder "$make_ocr" "$work/big" "$total_mib" "$files"
"$make_ocr" 4096 "$work/small/page000.txt"
for i in $(seq 1 $((small - 1))); do cp "$work/small/page000.txt" "$(printf '%s/small/page%03d.txt' "$work" "$i")"; done

start_cluster() {
    rm -f "$work/scheduler.json"
    "$python" "$(command -v dask-scheduler)" --host 127.0.0.1 --port 0 --no-dashboard \
        --scheduler-file "$work/scheduler.json" >"$work/scheduler.log" 2>&1 &
    pids+=($!)
    until [ -s "$work/scheduler.json" ]; do sleep 0.1; done
    address=$("$python" -c 'import json, sys; print(json.load(open(sys.argv[1]))["address"])' \
        "$work/scheduler.json")
    for n in $(seq "$1"); do
        "$python" "$(command -v dask-worker)" --host 127.0.0.1 --nthreads 1 --no-dashboard \
            --local-directory "$work/w$n" "$address" >"$work/worker$n.log" 2>&1 &
        pids+=($!)
    done
    "$python" -c 'import sys; from distributed import Client
with Client(sys.argv[1]) as c: c.wait_for_workers(int(sys.argv[2]), timeout=60)' "$address" "$1"
}

# one FOLDER MODE OUT: the one-machine run, its outputs in OUT.
one() {
    mkdir -p "$3"
    printf '[Regist]\r\nOutDir=%s/\r\n' "$3" >"$work/one.INI"
    local decide=()
    [ "$2" = rule ] || decide=(--decide=vocabulary)
    "$morvane" --ini "$work/one.INI" --convert --quiet "${decide[@]}" "$1" '*.txt'
}
# distributed FOLDER MODE OUT
distributed() {
    local decide=()
    [ "$2" = rule ] || decide=(--decide=vocabulary)
    "$python" "$program" --scheduler "$address" "${decide[@]}" --morvane "$morvane" "$1" "$3" \
        '*.txt'
}

declare -A times
for n in $workers; do
    start_cluster "$n"
    for _ in $(seq "$repeat"); do
        for folder in big small; do
            for mode in rule vocabulary; do
                for how in one distributed; do
                    [ "$how" = distributed ] || [ "$n" = "${workers%% *}" ] || continue
                    out=$work/out-$how-$folder-$mode
                    rm -rf "$out"
                    sync
                    start=$(now)
                    $how "$work/$folder" "$mode" "$out"
                    key="$how-$n-$folder-$mode"
                    [ "$how" = distributed ] || key="one-$folder-$mode"
                    times[$key]="${times[$key]:-} $(echo "$(now) - $start" | bc)"
                done
                [ ! -d "$work/out-one-$folder-$mode" ] ||
                    diff -r "$work/out-one-$folder-$mode" "$work/out-distributed-$folder-$mode" ||
                    echo "outputs differ: $folder $mode $n workers!"
            done
        done
    done
    stop_cluster
done

echo "big: $files files, $total_mib MiB; small: $small files of 4 KiB; best (median) of $repeat"
for folder in big small; do
    for mode in rule vocabulary; do
        t1=$(best ${times[one-$folder-$mode]})
        line=$(printf '%-5s %-10s one machine %6.2f s (%6.2f)' "$folder" "$mode" "$t1" \
            "$(median ${times[one-$folder-$mode]})")
        for n in $workers; do
            t=$(best ${times[distributed-$n-$folder-$mode]})
            line+=$(printf ' | %d workers %6.2f s (%6.2f), %5.1f ms a file' "$n" "$t" \
                "$(median ${times[distributed-$n-$folder-$mode]})" \
                "$(echo "($t - $t1) * 1000 / ($([ $folder = big ] && echo "$files" || echo "$small"))" | bc -l)")
        done
        echo "$line"
    done
done
