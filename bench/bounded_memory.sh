#!/usr/bin/env bash
# Peak memory and time of `morvane --convert` on the inputs that once made a run's memory grow
# with them: one 1 GiB line without a line end (vocabulary mode, and with a report), a 100 MB
# word split over two lines, 1,000,000 distinct split words in 53 MB, and 1,000 and 2,000
# pages each holding only "ab-" joined across files. Peak RSS and elapsed time from
# /usr/bin/time; every run must exit 0.
#
#   bench/bounded_memory.sh      (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE (the program), TMPDIR (where the inputs are made; about 1.5 GB).
set -euo pipefail
cd "$(dirname "$0")/.."
morvane=$(realpath "${MORVANE:-build/bench/src/morvane}")
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-bounded-XXXXXX")
trap 'rm -rf "$work"' EXIT
: >"$work/none.lst"
: >"$work/settings.ini"
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
def folder(name):
    path = os.path.join(work, name)
    os.makedirs(path)
    return path
with open(os.path.join(folder("line"), "line.txt"), "wb") as f:
    piece = b"infor- mation some words here and compound-word text " * 20000
    written = 0
    while written < 1 << 30:
        f.write(piece)
        written += len(piece)
    f.truncate(1 << 30)
with open(os.path.join(folder("word"), "word.txt"), "wb") as f:
    f.write(b"start of text\r\n" + b"ab" * 50_000_000 + b"-\r\n" + b"cd" * 50_000_000 +
            b" rest of line\r\n")
def letters(i):
    s = ""
    for _ in range(5):
        s += chr(97 + i % 26)
        i //= 26
    return s
with open(os.path.join(folder("forms"), "forms.txt"), "w", newline="") as f:
    for i in range(1_000_000):
        n = letters(i)
        f.write(f"some text here q{n}-\r\n{n}ly more words are here\r\n")
for pages in (1000, 2000):
    path = folder(f"pages{pages}")
    for page in range(pages):
        with open(os.path.join(path, f"p{page:05d}.txt"), "wb") as f:
            f.write(b"ab-")
PY

measure() {
    local label=$1 folder=$2
    shift 2
    find "$work/$folder" -type f ! -name '*.txt' -delete
    rm -f "$work/report.tsv"
    /usr/bin/time -f "%e %M %x" -o "$work/time.txt" "$morvane" --convert --quiet \
        --ini "$work/settings.ini" --words "$work/none.lst" "$@" "$work/$folder" '*.txt' \
        >/dev/null
    read -r seconds kib status <"$work/time.txt"
    printf '%-44s %8.2f s %9s KiB exit %s\n' "$label" "$seconds" "$kib" "$status"
}

measure "1 GiB line, default mode" line
measure "1 GiB line, vocabulary" line --decide=vocabulary --dictionary=none
measure "1 GiB line, vocabulary, --report" line --decide=vocabulary --dictionary=none \
    --report="$work/report.tsv"
measure "100 MB word, vocabulary" word --decide=vocabulary --dictionary=none
measure "1 M split forms, vocabulary, --report" forms --decide=vocabulary --dictionary=none \
    --report="$work/report.tsv"
for pages in 1000 2000; do
    measure "$pages pages of ab-, --across-files" "pages$pages" --across-files
    measure "$pages pages of ab-, --across-files vocabulary" "pages$pages" --across-files \
        --decide=vocabulary --dictionary=none
done
