#!/usr/bin/env bash
# Line-end hyphens of a book-like corpus of page files, converted by `morvane --convert`
# without options, with --across-files, and with the not sign and the soft hyphen as the
# splits' line-end marks (--hyphens), each also with the hyphens decided by the folder's words
# (--decide=vocabulary, en_US dictionary). Prints a Markdown table, one row a width and a way.
#
#   bench/page_accuracy.sh [WORK_DIR]   (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE (the program; default the bench build's), WIDTHS (40,60), SOURCES
# (licenses,copyright,man). Needs /usr/bin/python3 with python3-pyphen and hyphen-en-us.
set -euo pipefail
cd "$(dirname "$0")/.."
morvane=$(realpath "${MORVANE:-build/bench/src/morvane}")
widths=${WIDTHS:-40,60}
work=${1:-$(mktemp -d "${TMPDIR:-/tmp}/morvane-pages-XXXXXX")}
mkdir -p "$work/win"
: >"$work/empty.lst"

/usr/bin/python3 bench/page_corpus.py "$work/corpus" --widths "$widths" \
    --sources "${SOURCES:-licenses,copyright,man}"

# convert WIDTH MARK LABEL [OPTIONS...]: converts a copy of the pages and scores it.
convert() {
    local width=$1 mark=$2 label=$3
    shift 3
    local pages="$work/corpus/$width-$mark" out="$work/out/$width-$mark-$label"
    rm -rf "$out"
    mkdir -p "$out"
    cp "$pages"/*.txt "$out/"
    MORVANE_WINDIR="$work/win" "$morvane" --convert --words "$work/empty.lst" "$@" "$out" \
        '*.txt' >/dev/null
    /usr/bin/python3 bench/page_evaluate.py "$pages" "$out" "$width | $mark | ${*:-(none)}"
}

echo "| width | marks | options | split, in page | split, page end | compound | all |"
echo "|---|---|---|---|---|---|---|"
for width in ${widths//,/ }; do
    convert "$width" ascii plain
    convert "$width" ascii across --across-files
    convert "$width" not plain
    convert "$width" not forms --hyphens=ascii,not
    convert "$width" not across --hyphens=ascii,not --across-files
    convert "$width" soft forms --hyphens=ascii,soft
    convert "$width" soft across --hyphens=ascii,soft --across-files
    convert "$width" ascii vocabulary --decide=vocabulary --across-files
    convert "$width" not vocabulary --decide=vocabulary --hyphens=ascii,not --across-files
    convert "$width" soft vocabulary --decide=vocabulary --hyphens=ascii,soft --across-files
done
