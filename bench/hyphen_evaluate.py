#!/usr/bin/python3
"""Compares a decision report with the ground truth of a hyphen corpus.

    bench/hyphen_evaluate.py TRUTH.tsv REPORT.tsv [TRUTH.tsv REPORT.tsv ...] [--label NAME]
                             [--rules] [--errors N] [--header]

Several pairs are scored together, as one corpus. Each truth row (file, line, kind, expected) is matched with the report's row of the same file
and line; a hyphen the report does not list counts as wrong. Prints one line of figures:
hyphens, right overall, right among splits, compounds and own hyphens, the unsure share and
the share of the errors that the unsure rows hold. --rules adds a line per rule (how many it
decided, how many right), --errors lists up to N wrong decisions.
"""

import argparse
import csv
import sys
from collections import Counter, defaultdict


def read_tsv(path):
    with open(path, newline="", encoding="utf-8", errors="replace") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def pct(a, b):
    return f"{100.0 * a / b:.2f}" if b else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("pairs", nargs="+", metavar="TRUTH REPORT")
    parser.add_argument("--label", default="")
    parser.add_argument("--rules", action="store_true")
    parser.add_argument("--errors", type=int, default=0)
    parser.add_argument("--header", action="store_true", help="print the column names first")
    args = parser.parse_args()

    if len(args.pairs) % 2:
        parser.error("give a report for every truth")
    total = Counter()
    right = Counter()
    unsure = wrong = wrong_unsure = 0
    by_rule = defaultdict(lambda: [0, 0])
    errors = []
    truths = []
    for truth, report in zip(args.pairs[::2], args.pairs[1::2]):
        rows = {(r["file"], r["line"]): r for r in read_tsv(report)}
        truths += [(t, rows.get((t["file"], t["line"]))) for t in read_tsv(truth)]
    for t, r in truths:
        decided = r["decision"] if r else "missing"
        ok = decided == t["expected"]
        total[t["kind"]] += 1
        right[t["kind"]] += ok
        is_unsure = r is not None and r["sure"] == "no"
        unsure += is_unsure
        if not ok:
            wrong += 1
            wrong_unsure += is_unsure
            errors.append((t, decided, r["rule"] if r else "-"))
        rule = r["rule"] if r else "missing"
        by_rule[rule][0] += 1
        by_rule[rule][1] += ok
    n = sum(total.values())
    if args.header:
        print("| corpus | hyphens | right % | splits % | compounds % | own % | unsure % "
              "| errors in unsure % |")
        print("|---|---|---|---|---|---|---|---|")
    print(f"| {args.label} | {n} | {pct(sum(right.values()), n)} "
          f"| {pct(right['split'], total['split'])} "
          f"| {pct(right['compound'], total['compound'])} ({total['compound']}) "
          f"| {pct(right['own'], total['own'])} ({total['own']}) "
          f"| {pct(unsure, n)} | {pct(wrong_unsure, wrong)} ({wrong}) |")
    if args.rules:
        for rule, (count, ok) in sorted(by_rule.items(), key=lambda kv: -kv[1][0]):
            print(f"|   rule {rule} | {count} | {pct(ok, count)} | | | | | |")
    for t, decided, rule in errors[: args.errors]:
        print(f"  {t['file']}:{t['line']} {t['left']}|{t['right']} expected {t['expected']} "
              f"({t['kind']}), got {decided} by {rule}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
