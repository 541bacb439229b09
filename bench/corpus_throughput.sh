#!/usr/bin/env bash
# The word counts as files: `morvane --count-words` of a folder holding 1 GiB of OCR-like text,
# of each of its files in turn, and `--merge-counts` of the files' counts, against `cat` of the
# same files; then `--merge-counts` of two large counts files (a million forms each, drawn),
# the cost that a tree of merges pays at every level. Best and median of the rounds, and the
# peak memory of each run (the last round's).
#
#   bench/corpus_throughput.sh      (after: cmake --preset bench && cmake --build --preset bench)
#
# Environment: MORVANE, MAKE_OCR_TEXT, TOTAL_MIB (1024), FILES (16), REPEAT (3), FORMS (1000000
# a large counts file), TMPDIR.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/folder_timing.sh
morvane=$(realpath "${MORVANE:-build/bench/src/morvane}")
make_ocr=$(realpath "${MAKE_OCR_TEXT:-build/bench/bench/make_ocr_text}")
total_mib=${TOTAL_MIB:-1024}
files=${FILES:-16}
repeat=${REPEAT:-3}
forms=${FORMS:-1000000}

work=$(mktemp -d "${TMPDIR:-/tmp}/morvane-corpus-throughput-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scans" "$work/counts" "$work/win"
ocr_folder "$make_ocr" "$work/scans" "$total_mib" "$files"
bytes=$(cat "$work"/scans/*.txt | wc -c)
export MORVANE_WINDIR=$work/win

# Two counts files of drawn forms, most of them in both, as the parts of a corpus are.
python3 - "$work" "$forms" <<'PY'
import random, sys
work, forms = sys.argv[1], int(sys.argv[2])
rng = random.Random(7)
letters = "abcdefghijklmnopqrstuvwxyz"
words = sorted({"".join(rng.choice(letters) for _ in range(rng.randint(3, 14)))
                for _ in range(int(forms * 1.2))})
for name in ("big1", "big2"):
    chosen = sorted(rng.sample(words, min(forms, len(words))))
    with open("%s/%s.counts" % (work, name), "w") as out:
        out.write("morvane-counts\t1\tascii\n")
        for word in chosen:
            out.write("%s\t%d\n" % (word, rng.randint(1, 1000)))
PY
big_bytes=$(cat "$work"/big1.counts "$work"/big2.counts | wc -c)

names=(cat count-folder count-each merge-each merge-large)
declare -A times memory
for _ in $(seq "$repeat"); do
    for name in "${names[@]}"; do
        sync
        start=$(now)
        case $name in
            cat) cat "$work"/scans/*.txt >/dev/null ;;
            count-folder) "$morvane" --count-words "$work/scans" '*.txt' >"$work/folder.counts" ;;
            count-each) for f in "$work"/scans/*.txt; do
                    "$morvane" --count-words "$f" >"$work/counts/${f##*/}.counts"; done ;;
            merge-each) "$morvane" --merge-counts "$work"/counts/*.counts >"$work/merged.counts" ;;
            merge-large) "$morvane" --merge-counts "$work/big1.counts" "$work/big2.counts" \
                >"$work/big.counts" ;;
        esac
        times[$name]="${times[$name]:-} $(echo "$(now) - $start" | bc)"
    done
done
cmp "$work/folder.counts" "$work/merged.counts" || echo "merged counts differ from the folder's!"
for name in count-folder merge-large; do
    case $name in
        count-folder) set -- --count-words "$work/scans" '*.txt' ;;
        merge-large) set -- --merge-counts "$work/big1.counts" "$work/big2.counts" ;;
    esac
    memory[$name]=$(/usr/bin/time -f %M "$morvane" "$@" 2>&1 >/dev/null | tail -n 1)
done

mib=$(echo "scale=1; $bytes / 1048576" | bc)
echo "input: $files files, $mib MiB of OCR-like text; $(wc -l <"$work/folder.counts") forms counted"
echo "large merge: two files of $forms forms, $(echo "scale=1; $big_bytes / 1048576" | bc) MiB," \
    "$(wc -l <"$work/big.counts") forms merged"
t_cat=$(best ${times[cat]})
for name in "${names[@]}"; do
    t=$(best ${times[$name]})
    m=$(median ${times[$name]})
    size=$mib
    case $name in
        merge-each) size=$(echo "scale=3; $(cat "$work"/counts/*.counts | wc -c) / 1048576" | bc) ;;
        merge-large) size=$(echo "scale=3; $big_bytes / 1048576" | bc) ;;
    esac
    printf '%-13s best %6.2f s (median %6.2f) %8.1f MiB/s of its input' "$name" "$t" "$m" \
        "$(echo "$size / $t" | bc -l)"
    case $name in
        count-*) printf ', %.2f of cat' "$(echo "$t_cat / $t" | bc -l)" ;;
    esac
    [ -z "${memory[$name]:-}" ] || printf ', peak %d MB' $((memory[$name] / 1000))
    echo
done
