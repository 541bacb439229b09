#!/usr/bin/env bash
# Accuracy of the hyphen decisions on real prose: writes the corpus (bench/hyphen_corpus.py),
# runs `morvane --convert --decide=vocabulary --dry-run` on each of its folders and compares
# the reports with the ground truth (bench/hyphen_evaluate.py). Prints one table row per
# folder, with RULES=1 a row per rule under it, then a row per width for all sources together.
#
#   bench/hyphen_accuracy.sh [PART [WORK_DIR]] [-- MORVANE_OPTIONS...]
#
# PART is tune (default) or held. WORK_DIR keeps the corpus and the reports (default: a fresh
# folder under /tmp, removed at the end). MORVANE is the program (default: the bench build's,
# else the ci build's). The default filter's decisions on the same corpus: pass -- and no
# option but --report (the script adds --decide=vocabulary only when no option is given).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
part=tune
work=
if [ $# -gt 0 ] && [ "$1" != -- ]; then part=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" != -- ]; then work=$1; shift; fi
if [ $# -gt 0 ] && [ "$1" = -- ]; then shift; options=("$@"); else options=(--decide=vocabulary); fi

morvane=${MORVANE:-}
for candidate in "$here/../build/bench/src/morvane" "$here/../build/ci/src/morvane"; do
    if [ -z "$morvane" ] && [ -x "$candidate" ]; then morvane=$candidate; fi
done
[ -x "$morvane" ] || { echo "no morvane: build the bench or ci preset first" >&2; exit 1; }

cleanup=
if [ -z "$work" ]; then work=$(mktemp -d /tmp/morvane-accuracy-XXXXXX); cleanup=$work; fi
trap '[ -z "$cleanup" ] || rm -rf "$cleanup"' EXIT
corpus=$work/corpus
if [ ! -d "$corpus" ]; then /usr/bin/python3 "$here/hyphen_corpus.py" "$corpus" --parts "$part"; fi

# Reports of the default filter and of the decisions kept apart.
reports=$work/reports-decide
if [ ${#options[@]} -eq 0 ]; then reports=$work/reports-filter; fi
mkdir -p "$reports"

# The program's own settings and word list stay out of it: an empty settings folder.
export MORVANE_WINDIR=$work/settings
mkdir -p "$MORVANE_WINDIR"
: >"$work/no-words.lst"
header=--header
for truth in "$corpus"/*-"$part".truth.tsv; do
    folder=${truth%.truth.tsv}
    label=$(basename "$folder")
    report=$reports/$label.report.tsv
    "$morvane" --convert --dry-run --words "$work/no-words.lst" "${options[@]}" --report="$report" \
        "$folder" '*.txt' >/dev/null 2>&1 || true
    rules=()
    if [ "${RULES:-0}" = 1 ]; then rules=(--rules); fi
    /usr/bin/python3 "$here/hyphen_evaluate.py" "$truth" "$report" --label "$label" $header \
        "${rules[@]}" --errors "${ERRORS:-0}"
    header=
done
# Every source together, a row per width.
for width in $(ls "$corpus" | sed -n "s/^[a-z]*-\([0-9]*\)-$part\.truth\.tsv$/\1/p" | sort -u); do
    pairs=()
    for truth in "$corpus"/*-"$width"-"$part".truth.tsv; do
        pairs+=("$truth" "$reports/$(basename "${truth%.truth.tsv}").report.tsv")
    done
    /usr/bin/python3 "$here/hyphen_evaluate.py" "${pairs[@]}" --label "all-$width-$part"
done
