#!/usr/bin/python3
"""Scores a conversion of a page corpus (bench/page_corpus.py) against its ground truth.

A line-end hyphen is right when the output of the page where its word starts holds the whole
word as often as the page's words do: "hyphen-" and "ated," must come out as "hyphenated,", a
compound broken after its hyphen as the compound with its hyphen. Prints one row: the share of
line-end hyphens right, for splits inside a page, splits at a page end, compounds, and all.

    bench/page_evaluate.py CORPUS/WIDTH-MARK CONVERTED_FOLDER [LABEL]
"""

import collections
import csv
import os
import sys


def tokens(path):
    with open(path, "rb") as f:
        return collections.Counter(f.read().decode("utf-8", "replace").split())


def main():
    corpus, converted = sys.argv[1], sys.argv[2]
    label = sys.argv[3] if len(sys.argv) > 3 else os.path.basename(corpus)
    expected, produced = {}, {}
    counts = collections.defaultdict(lambda: [0, 0])  # category: [right, all]
    with open(corpus + ".truth.tsv", encoding="utf-8") as truth:
        for row in csv.DictReader(truth, delimiter="\t", quoting=csv.QUOTE_NONE):
            page = row["word_page"]
            if page not in expected:
                expected[page] = tokens(os.path.join(corpus + ".words", page + ".words"))
                output = os.path.join(converted, page + ".000")
                produced[page] = tokens(output) if os.path.exists(output) else {}
            word = row["expected"]
            right = produced[page].get(word, 0) >= expected[page][word]
            if row["kind"] == "compound":
                category = "compound"
            else:
                category = "split, page end" if row["page_final"] == "yes" else "split, in page"
            for key in (category, "all"):
                counts[key][0] += right
                counts[key][1] += 1

    cells = []
    for key in ("split, in page", "split, page end", "compound", "all"):
        right, total = counts[key]
        cells.append(f"{100.0 * right / total:.1f} % of {total}" if total else "-")
    print(f"| {label} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
