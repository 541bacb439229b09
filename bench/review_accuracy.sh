#!/usr/bin/env bash
# Accuracy after a review: every unsure row of the vocabulary mode's report answered as the
# truth says (bench/review_decisions.py plays the reviewer), every sure row left as decided, the
# answers applied with --decisions and the new report scored.
#
#   bench/review_accuracy.sh WORK_DIR [LAYOUT]
#
# WORK_DIR is a real-OCR work folder that bench/ocr_accuracy.sh has filled (its LAYOUT folders,
# pages by default, with their truth and the reports of the way "vocabulary"). The answers go to
# WORK_DIR/reviews/, the new reports to WORK_DIR/reports/reviewed/; ocr_evaluate.py then scores
# the way "reviewed" beside "vocabulary". Also runs on a folder of bench/hyphen_corpus.py (give
# LAYOUT corpus after hyphen_accuracy.sh kept its WORK_DIR), scored by hyphen_evaluate.py.
# MORVANE is the program (default: the bench build's, else the ci build's).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath "${1:?a work folder of ocr_accuracy.sh}")
layout=${2:-pages}

morvane=${MORVANE:-}
for candidate in "$here/../build/bench/src/morvane" "$here/../build/ci/src/morvane"; do
    if [ -z "$morvane" ] && [ -x "$candidate" ]; then morvane=$candidate; fi
done
[ -x "$morvane" ] || { echo "no morvane: build the bench or ci preset first" >&2; exit 1; }

export MORVANE_WINDIR=$work/settings
mkdir -p "$MORVANE_WINDIR" "$work/reviews" "$work/reports/reviewed"
if [ "$layout" = corpus ]; then
    # hyphen_accuracy.sh's folders: decided as it decides them, with an empty word list.
    before=$work/reports-decide
    options=(--decide=vocabulary --words "$work/no-words.lst")
else
    before=$work/reports/vocabulary
    options=(--decide=vocabulary)
    if [ "$layout" = pages ]; then options+=(--across-files); fi
fi
header=--header
for truth in "$work/$layout"/*.truth.tsv; do
    folder=${truth%.truth.tsv}
    name=$(basename "$folder")
    decisions=$work/reviews/$name.tsv
    /usr/bin/python3 "$here/review_decisions.py" "$before/$name.report.tsv" "$truth" "$decisions" \
        --label "$name" $header
    header=
    "$morvane" --convert --dry-run "${options[@]}" --decisions="$decisions" \
        --report="$work/reports/reviewed/$name.report.tsv" "$folder" '*.txt' >/dev/null \
        2>"$work/reviews/$name.err" || true
    grep -h 'reviewed decisions:' "$work/reviews/$name.err" >&2 || true
done
if [ "$layout" = corpus ]; then
    pairs=()
    for truth in "$work/$layout"/*.truth.tsv; do
        pairs+=("$truth" "$work/reports/reviewed/$(basename "${truth%.truth.tsv}").report.tsv")
    done
    /usr/bin/python3 "$here/hyphen_evaluate.py" "${pairs[@]}" --label reviewed --header
else
    /usr/bin/python3 "$here/ocr_evaluate.py" "$work" vocabulary="$layout" reviewed="$layout" \
        --by "" --errors "${ERRORS:-0}"
fi
