#!/usr/bin/env bash
# How much a corpus vocabulary helps on real OCR: each book of the real-OCR benchmark's books
# layout (bench/ocr_accuracy.sh, already run on WORK_DIR) decided alone by vocabulary, then
# alone with --vocabulary of the counts of all other books (every book of another document, at
# every width and resolution: the same text read at another width is left out, as it would
# bring the book's own words), and, for comparison, each folder of books decided as one run.
# Scored by bench/ocr_evaluate.py.
#
#   bench/corpus_accuracy.sh WORK_DIR
#
# Writes WORK_DIR/counts and WORK_DIR/reports/{book-alone,book-corpus,folder-run}. Environment:
# MORVANE (default the bench build's, else the ci build's).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath "${1:?the WORK_DIR of bench/ocr_accuracy.sh}")
morvane=${MORVANE:-}
for candidate in "$here/../build/bench/src/morvane" "$here/../build/ci/src/morvane"; do
    if [ -z "$morvane" ] && [ -x "$candidate" ]; then morvane=$candidate; fi
done
[ -x "$morvane" ] || { echo "no morvane: build the bench or ci preset first" >&2; exit 1; }
export MORVANE_WINDIR=$work/settings
mkdir -p "$MORVANE_WINDIR"

# A document is its source and its file name: austen-3-300-tune/emma.txt is austen/emma.txt.
document() { local folder=${1%%/*}; echo "${folder%%-*}/${1##*/}"; }

rm -rf "$work/counts" "$work/reports/book-alone" "$work/reports/book-corpus" \
    "$work/reports/folder-run"
mkdir -p "$work/counts/books" "$work/counts/without" "$work/reports/book-alone" \
    "$work/reports/book-corpus" "$work/reports/folder-run"
cd "$work/books"
books=()
for folder in */; do
    folder=${folder%/}
    mkdir -p "$work/counts/books/$folder"
    for book in "$folder"/*.txt; do
        books+=("$book")
        "$morvane" --count-words "$book" >"$work/counts/books/$book.counts"
    done
done
# The counts of all books but a document's, once a document.
declare -A without
for book in "${books[@]}"; do
    doc=$(document "$book")
    [ -z "${without[$doc]:-}" ] || continue
    others=()
    for other in "${books[@]}"; do
        [ "$(document "$other")" = "$doc" ] || others+=("$work/counts/books/$other.counts")
    done
    without[$doc]=$work/counts/without/${doc//\//_}.counts
    "$morvane" --merge-counts "${others[@]}" >"${without[$doc]}"
done

# decide WAY FOLDER BOOK [OPTIONS]: a dry run of one book, its rows added to the folder's report.
decide() {
    local way=$1 folder=$2 book=$3
    shift 3
    local report=$work/reports/$way/$folder.report.tsv
    "$morvane" --convert --dry-run --decide=vocabulary "$@" --report="$work/book.tsv" \
        "$book" >/dev/null 2>&1 || true
    if [ -s "$report" ]; then tail -n +2 "$work/book.tsv" >>"$report"; else cp "$work/book.tsv" "$report"; fi
}
for book in "${books[@]}"; do
    folder=${book%%/*}
    decide book-alone "$folder" "$book"
    decide book-corpus "$folder" "$book" --vocabulary="${without[$(document "$book")]}"
done
for folder in */; do
    folder=${folder%/}
    "$morvane" --convert --dry-run --decide=vocabulary \
        --report="$work/reports/folder-run/$folder.report.tsv" "$folder" '*.txt' >/dev/null 2>&1 ||
        true
done
rm -f "$work/book.tsv"
echo "books: ${#books[@]}, documents: ${#without[@]}, forms in a document's corpus: $(wc -l <"${without[$(document "${books[0]}")]}")"
/usr/bin/python3 "$here/ocr_evaluate.py" "$work" book-alone=books book-corpus=books \
    folder-run=books --by source
