#!/usr/bin/python3
"""Plays the reviewer of a decision report from the truth of a benchmark corpus.

    bench/review_decisions.py REPORT TRUTH DECISIONS [--label NAME] [--header]

Every unsure row of REPORT (sure = no) is one the reviewer looks at. Where TRUTH (the rows
file, line, expected of bench/ocr_truth.py or bench/hyphen_corpus.py) knows the hyphen and
its answer is one the review offers (join, keep or leave), the reviewer answers it so; a row
the truth does not know (OCR noise, a dash) is looked at and left as decided. Every sure row
is left as decided and not looked at. DECISIONS gets the answered rows as the window's review
writes them, for `morvane --convert --decisions=DECISIONS`.

Prints one Markdown row: the report's line-end hyphens, the rows looked at, those per 1,000
hyphens, and the answers that changed a decision.
"""

import argparse
import csv
import sys

csv.field_size_limit(1 << 30)

COLUMNS = ["file", "line", "decision", "rule", "sure", "left", "right", "result"]
ANSWERS = {"join", "keep", "leave"}


def read_tsv(path):
    with open(path, newline="", encoding="utf-8", errors="surrogateescape") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def unescaped(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field) and field[i + 1] in "tnr\\":
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[field[i + 1]])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def result(left, right, decision):
    """What the output holds at the hyphen, as the report writes it (escaped as its fields)."""
    left, right = unescaped(left), unescaped(right)
    if decision == "join":
        text = (left[:-1] if left.endswith("-") else left) + right
    elif decision == "keep":
        text = left + right
    else:
        text = left
    return (text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")
            .replace("\r", "\\r"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("report")
    parser.add_argument("truth")
    parser.add_argument("decisions")
    parser.add_argument("--label", default="")
    parser.add_argument("--header", action="store_true", help="print the column names first")
    args = parser.parse_args()

    truth = {(t["file"], t["line"]): t["expected"] for t in read_tsv(args.truth)}
    rows = read_tsv(args.report)
    looked = changed = 0
    with open(args.decisions, "w", newline="", encoding="utf-8", errors="surrogateescape") as out:
        out.write("\t".join(COLUMNS) + "\n")
        for r in rows:
            if r["sure"] != "no":
                continue
            looked += 1
            answer = truth.get((r["file"], r["line"]))
            if answer not in ANSWERS:
                continue
            changed += answer != r["decision"]
            out.write("\t".join([r["file"], r["line"], answer, "reviewed", "yes", r["left"],
                                 r["right"], result(r["left"], r["right"], answer)]) + "\n")
    if args.header:
        print("| corpus | hyphens | rows looked at | per 1,000 hyphens | answers that changed "
              "a decision |")
        print("|---|---|---|---|---|")
    per_mille = f"{1000.0 * looked / len(rows):.1f}" if rows else "-"
    print(f"| {args.label} | {len(rows)} | {looked} | {per_mille} | {changed} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
