#!/usr/bin/env bash
# Line-end hyphens of real OCR: prose typeset by groff, rendered by ghostscript and read back
# by tesseract (bench/ocr_sources.py, ocr_corpus.py), its truth from the source words
# (ocr_truth.py), each folder decided in several ways and scored (ocr_evaluate.py).
#
#   bench/ocr_accuracy.sh tune [WORK_DIR]          the part that decisions may be tuned on
#   bench/ocr_accuracy.sh held [WORK_DIR]          the held-out part: run once, after all tuning
#   bench/ocr_accuracy.sh files LIST [WORK_DIR]    other documents: LIST has lines PATH or
#                                                  SOURCE<TAB>PATH of plain texts
#
# WORK_DIR (default /tmp/morvane-ocr-PART) keeps the typeset and read pages between runs: only
# what changed is made again. Environment: MORVANE (the program; default the bench build's, else
# the ci build's), SOURCES (a comma-separated list of bench/ocr_sources.py's sources; default
# all), ROUND (the documents of one round of sources alone: 1 to 15; default all), WIDTHS
# (line lengths in inches, 3,4.25,5.5), DPIS (300,150), JOBS (processes at once, at most 8),
# ERRORS (wrong decisions to list for each way, 0), VOCABULARY (a counts file of
# `morvane --count-words`: one way more, vocabulary-counts, the pages decided with it),
# DICTIONARY (the --dictionary of one way more, vocabulary-dictionary, as en_US for one
# spelling alone; the default is en_US,en_GB, those installed).
# Needs groff, ghostscript, tesseract-ocr-eng, hunspell-en-us and hunspell, perl-doc, dict-devil,
# dict-gcide, dict-foldoc, fortunes, manpages and manpages-dev (apt-get install); Jane Austen's
# novels, "Moby-Dick", the anarchists' quotations and the Reuters articles come from the .debs of
# r-cran-janeaustenr, r-cran-tokenizers, fortune-anarchism and r-cran-tm, which the script
# fetches with apt-get download.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
part=${1:?tune, held or files LIST}
list=
if [ "$part" = files ]; then list=$(realpath "${2:?a list of files}"); shift; fi
work=${2:-/tmp/morvane-ocr-$part}
mkdir -p "$work"

morvane=${MORVANE:-}
for candidate in "$here/../build/bench/src/morvane" "$here/../build/ci/src/morvane"; do
    if [ -z "$morvane" ] && [ -x "$candidate" ]; then morvane=$candidate; fi
done
[ -x "$morvane" ] || { echo "no morvane: build the bench or ci preset first" >&2; exit 1; }
jobs=${JOBS:-$(nproc)}
if [ "$jobs" -gt 8 ]; then jobs=8; fi

if [ -n "$list" ]; then
    /usr/bin/python3 "$here/ocr_sources.py" "$work/sources" --files "$list"
else
    /usr/bin/python3 "$here/ocr_sources.py" "$work/sources" --part "$part" \
        ${SOURCES:+--sources "$SOURCES"} ${ROUND:+--round "$ROUND"}
fi
/usr/bin/python3 "$here/ocr_corpus.py" "$work/sources" "$work" --jobs "$jobs" \
    --widths "${WIDTHS:-3,4.25,5.5}" --dpis "${DPIS:-300,150}"
/usr/bin/python3 "$here/ocr_truth.py" "$work/sources" "$work"

# The program's own settings stay out of it: an empty settings folder, so the default word list.
export MORVANE_WINDIR=$work/settings
mkdir -p "$MORVANE_WINDIR"
# way LAYOUT NAME OPTIONS...: a dry run of every folder of the layout, a report a folder.
way() {
    local layout=$1 name=$2
    shift 2
    mkdir -p "$work/reports/$name"
    for folder in "$work/$layout"/*/; do
        folder=${folder%/}
        "$morvane" --convert --dry-run "$@" --report="$work/reports/$name/$(basename "$folder").report.tsv" \
            "$folder" '*.txt' >/dev/null 2>&1 || true
    done
}
way pages default --across-files
way books default-book
way pages vocabulary --decide=vocabulary --across-files
way books vocabulary-book --decide=vocabulary
mkdir -p "$work/reports/hunspell"
for folder in "$work/pages"/*/; do
    folder=${folder%/}
    /usr/bin/python3 "$here/hunspell_join.py" --across-files "$folder" \
        "$work/reports/hunspell/$(basename "$folder").report.tsv"
done

more=()
if [ -n "${VOCABULARY:-}" ]; then
    way pages vocabulary-counts --decide=vocabulary --across-files --vocabulary="$(realpath "$VOCABULARY")"
    more+=(vocabulary-counts=pages)
fi

if [ -n "${DICTIONARY:-}" ]; then
    way pages vocabulary-dictionary --decide=vocabulary --across-files --dictionary="$DICTIONARY"
    more+=(vocabulary-dictionary=pages)
fi

/usr/bin/python3 "$here/ocr_evaluate.py" "$work" default=pages default-book=books \
    join-all=pages hunspell=pages vocabulary=pages vocabulary-book=books "${more[@]}" \
    --errors "${ERRORS:-0}"
