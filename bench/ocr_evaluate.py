#!/usr/bin/python3
"""Scores the decision reports of the real-OCR benchmark against its truth (bench/ocr_truth.py).

    bench/ocr_evaluate.py WORK_DIR WAY=LAYOUT [WAY=LAYOUT ...] [--errors N] [--by source,...]

Each WAY is a folder of reports, WORK_DIR/reports/WAY/FOLDER.report.tsv, of the folders of
WORK_DIR/LAYOUT (pages or books), whose truth is WORK_DIR/LAYOUT/FOLDER.truth.tsv. The way
"join-all" needs no report: it joins every hyphen. A hyphen that a report does not list counts
as wrong. Prints Markdown tables:

  - one row a way: all hyphens, split words, compounds, page ends, others (each right %, their
    number), unsure rows (share of all) and the share of the errors that they hold;
  - for each of --by (source, kind, width, dpi): one row a value, the ways' right % of all
    hyphens and of the split words;
  - the errors of each class (split, compound, inside, digit, own, dash, and each at a page
    end), a column a way;
  - with --errors N, up to N wrong decisions of each way on standard error.

Noise (line ends whose word the OCR misread) is counted apart and scored for no way.
"""

import argparse
import csv
import glob
import os
import sys
from collections import Counter, defaultdict

csv.field_size_limit(1 << 30)


def read_tsv(path):
    with open(path, newline="", encoding="utf-8", errors="replace") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def pct(a, b):
    return f"{100.0 * a / b:.2f}" if b else "-"


def folder_fields(folder):
    source, width, dpi, part = folder.rsplit("-", 3)
    return {"source": source, "width": width, "dpi": dpi, "part": part}


def score_rows(work, way, layout):
    """(truth row with its folder's fields, decision, sure) for every hyphen that is no noise."""
    out = []
    for truth_path in sorted(glob.glob(os.path.join(work, layout, "*.truth.tsv"))):
        folder = os.path.basename(truth_path)[: -len(".truth.tsv")]
        fields = folder_fields(folder)
        if way == "join-all":
            rows = None
        else:
            report = os.path.join(work, "reports", way, folder + ".report.tsv")
            rows = {(r["file"], r["line"]): r for r in read_tsv(report)} \
                if os.path.exists(report) else {}
        for t in read_tsv(truth_path):
            if t["kind"] == "noise":
                continue
            t.update(fields)
            if rows is None:
                out.append((t, "join", True, "join-all"))
                continue
            r = rows.get((t["file"], t["line"]))
            out.append((t, r["decision"] if r else "missing", bool(r) and r["sure"] != "no",
                        r["rule"] if r else "-"))
    return out


def column(t):
    if t["page_end"] == "yes":
        return "page ends"
    return {"split": "split words", "compound": "compounds", "other": "others"}[t["kind"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("work")
    parser.add_argument("ways", nargs="+", metavar="WAY=LAYOUT")
    parser.add_argument("--errors", type=int, default=0)
    parser.add_argument("--by", default="source,kind,width,dpi")
    args = parser.parse_args()
    kinds = {}
    sources = os.path.join(args.work, "sources", "index.tsv")
    if os.path.exists(sources):
        kinds = {r["source"]: r["kind"] for r in read_tsv(sources)}

    scored = {}
    for pair in args.ways:
        way, layout = pair.split("=")
        scored[way] = score_rows(args.work, way, layout)
        for t, *_ in scored[way]:
            t["kind_of_source"] = kinds.get(t["source"], "-")
    ways = list(scored)

    noise = Counter()
    for layout in sorted({pair.split("=")[1] for pair in args.ways}):
        for truth_path in glob.glob(os.path.join(args.work, layout, "*.truth.tsv")):
            for t in read_tsv(truth_path):
                noise[layout, t["kind"] == "noise"] += 1
    for layout in sorted({k[0] for k in noise}):
        n, bad = noise[layout, False] + noise[layout, True], noise[layout, True]
        print(f"{layout}: {n} line-end hyphens, {bad} of them noise ({pct(bad, n)} %), "
              "left out of every figure below\n")

    columns = ["split words", "compounds", "page ends", "others"]
    print("| way | all | " + " | ".join(columns) + " | unsure rows % | errors in unsure rows % |")
    print("|---|---|" + "---|" * len(columns) + "---|---|")
    for way in ways:
        total, right = Counter(), Counter()
        unsure = wrong = wrong_unsure = 0
        for t, decided, sure, _ in scored[way]:
            ok = decided == t["expected"]
            for c in ("all", column(t)):
                total[c] += 1
                right[c] += ok
            unsure += not sure
            if not ok:
                wrong += 1
                wrong_unsure += not sure
        cells = [f"{pct(right[c], total[c])} ({total[c]})" for c in ["all"] + columns]
        print(f"| {way} | " + " | ".join(cells) +
              f" | {pct(unsure, total['all'])} | {pct(wrong_unsure, wrong)} ({wrong}) |")

    names = {"kind": "kind_of_source"}
    for by in [b for b in args.by.split(",") if b]:
        field = names.get(by, by)
        values = sorted({t[field] for t, *_ in scored[ways[0]]},
                        key=lambda v: (float(v), "") if by in ("width", "dpi") else (0, v))
        print(f"\n| {by}: all / split words | hyphens | " + " | ".join(ways) + " |")
        print("|---|---|" + "---|" * len(ways))
        for value in values:
            cells = []
            n = 0
            for way in ways:
                rows = [(t, d) for t, d, *_ in scored[way] if t[field] == value]
                splits = [(t, d) for t, d in rows if column(t) == "split words"]
                n = len(rows)
                cells.append(pct(sum(d == t["expected"] for t, d in rows), n) + " / " +
                             pct(sum(d == t["expected"] for t, d in splits), len(splits)))
            print(f"| {value} | {n} | " + " | ".join(cells) + " |")

    print("\n| errors by class | hyphens | " + " | ".join(ways) + " |")
    print("|---|---|" + "---|" * len(ways))
    classes = Counter()
    errors = defaultdict(Counter)
    for way in ways:
        for t, decided, *_ in scored[way]:
            cls = t["class"] + (", page end" if t["page_end"] == "yes" else "")
            if way == ways[0]:
                classes[cls] += 1
            errors[way][cls] += decided != t["expected"]
    for cls, n in sorted(classes.items(), key=lambda kv: -kv[1]):
        print(f"| {cls} | {n} | " + " | ".join(str(errors[w][cls]) for w in ways) + " |")

    for way in ways:
        shown = [(t, d, r) for t, d, s, r in scored[way] if d != t["expected"]][: args.errors]
        for t, decided, rule in shown:
            print(f"  {way}: {t['source']}-{t['width']}-{t['dpi']} {t['file']}:{t['line']} "
                  f"{t['left']}|{t['right']} ({t['class']}, page end {t['page_end']}) "
                  f"expected {t['expected']}, got {decided} by {rule}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
