#!/bin/sh
# Starts a Dask scheduler and two workers on 127.0.0.1 and runs contrib/dask/morvane_dask.py on
# a folder, by the line filter's rule and by vocabulary: the outputs are byte for byte those of
# the run of the folder on one machine. Skipped (exit 77) without Debian's python3-distributed.
# Usage: dask_cluster.sh SOURCE_DIR PROGRAM
set -eu
source=$1
program=$2
python=/usr/bin/python3
fail() { echo "dask cluster: $*" >&2; exit 1; }

if ! "$python" -c 'import distributed' 2>/dev/null; then
    echo "dask cluster: skipped: $python cannot import distributed (python3-distributed)"
    exit 77
fi
scheduler=$(command -v dask-scheduler || true)
worker=$(command -v dask-worker || true)
if [ -z "$scheduler" ] || [ -z "$worker" ]; then
    echo "dask cluster: skipped: no dask-scheduler and dask-worker on PATH"
    exit 77
fi

work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    for pid in $pids; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Port 0: the scheduler takes a free port and writes its address to the scheduler file.
"$python" "$scheduler" --host 127.0.0.1 --port 0 --no-dashboard \
    --scheduler-file "$work/scheduler.json" >"$work/scheduler.log" 2>&1 &
pids="$pids $!"
tries=0
until [ -s "$work/scheduler.json" ]; do
    tries=$((tries + 1))
    [ $tries -le 300 ] || fail "the scheduler did not start: $(cat "$work/scheduler.log")"
    sleep 0.1
done
address=$("$python" -c 'import json, sys; print(json.load(open(sys.argv[1]))["address"])' \
    "$work/scheduler.json")
for n in 1 2; do
    "$python" "$worker" --host 127.0.0.1 --nthreads 1 --no-dashboard --name "worker$n" \
        --local-directory "$work/worker$n" "$address" >"$work/worker$n.log" 2>&1 &
    pids="$pids $!"
done
"$python" - "$address" <<'PY' || fail "the workers did not join"
import sys
from distributed import Client
with Client(sys.argv[1]) as client:
    client.wait_for_workers(2, timeout=60)
PY

# Split words that only other files write whole, a page of Shift-JIS, the samples, and files
# that the pattern or their hidden names leave out.
mkdir "$work/in" "$work/win"
printf 'we co-operate with the hyphen\r\nand a stack-\r\ntrace, a free-\r\nform\r\n' \
    >"$work/in/a.txt"
printf 'a stacktrace or two, freeform text\r\nthey co-\r\noperate on a hy-\r\nphen\r\n' \
    >"$work/in/b.txt"
printf 'Free-form, a hyphen\r\nand co-operate, a stack-\r\ntrace\r\n' >"$work/in/c.txt"
cp "$source"/samples/*.txt "$work/in/"
n=1
while [ $n -le 12 ]; do
    printf 'page %d: a stack-\r\ntrace, a co-\r\noperation, a free-\r\nform\r\n' $n \
        >"$work/in/page$n.txt"
    n=$((n + 1))
done
printf 'not converted\r\n' >"$work/in/notes.doc"
printf 'hidden, not con-\r\nverted\r\n' >"$work/in/.hidden.txt"

for mode in rule vocabulary; do
    decide=""
    [ $mode = rule ] || decide="--decide=vocabulary"
    mkdir "$work/one-$mode"
    printf '[Regist]\r\nOutDir=%s/\r\n' "$work/one-$mode" >"$work/one-$mode.INI"
    MORVANE_WINDIR=$work/win "$program" --ini "$work/one-$mode.INI" --convert --quiet $decide \
        "$work/in" '*.txt' || fail "the one-machine run failed ($mode)"
    # By vocabulary a file a task: 18 counts, merged in a tree of two levels.
    batch=""
    [ $mode = rule ] || batch="--files-a-task 1"
    MORVANE_WINDIR=$work/win "$python" "$source/contrib/dask/morvane_dask.py" \
        --scheduler "$address" $decide $batch --morvane "$program" "$work/in" \
        "$work/dask-$mode" '*.txt' || fail "morvane_dask.py failed ($mode)"
    diff -r "$work/one-$mode" "$work/dask-$mode" ||
        fail "the outputs differ from the one-machine run ($mode)"
    [ "$(ls -A "$work/dask-$mode" | wc -l)" -eq 18 ] || fail "not 18 outputs ($mode)"
done
cmp -s "$work/one-rule/B.TXT" "$work/one-vocabulary/B.TXT" &&
    fail "the folder decides nothing: the vocabulary run is the rule's"
# A second run finds its names taken and replaces nothing.
MORVANE_WINDIR=$work/win "$python" "$source/contrib/dask/morvane_dask.py" \
    --scheduler "$address" --morvane "$program" "$work/in" "$work/dask-rule" '*.txt' \
    2>"$work/again.err" && fail "a second run into the same folder succeeded"
grep -q "taken" "$work/again.err" || fail "no word of the taken name: $(cat "$work/again.err")"
diff -r -x ".morvane-dask-*" "$work/one-rule" "$work/dask-rule" || fail "the second run changed an output"
# Two inputs of one base name would take one output name: refused before any work.
mkdir "$work/twice"
printf 'a\r\n' >"$work/twice/a.txt"
printf 'b\r\n' >"$work/twice/A.TXT"
MORVANE_WINDIR=$work/win "$python" "$source/contrib/dask/morvane_dask.py" \
    --scheduler "$address" --morvane "$program" "$work/twice" "$work/twice-out" '*.txt' \
    2>"$work/twice.err" && fail "two inputs of one base name were converted"
grep -q "one output name" "$work/twice.err" || fail "not told: $(cat "$work/twice.err")"
[ ! -e "$work/twice-out" ] || fail "the refused run made its output folder"
echo "dask cluster: outputs byte-identical in both modes"
