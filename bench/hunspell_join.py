#!/usr/bin/python3
"""The plainest way to decide line-end hyphens with a dictionary, to measure the others by:
join when hunspell knows the joined word, else keep the hyphen.

    bench/hunspell_join.py FOLDER REPORT [--across-files] [--dictionary en_US]

Reads FOLDER's *.txt files in name order and writes REPORT in the columns of morvane's
decision report (file, line, decision, rule, sure, left, right, result) for every line whose
last word ends in a hyphen. The continuation is the next line's first word; with
--across-files a file's last line goes on with the next file's first line that holds a word.
A form feed before that word (a page break in a book) is passed over.
"""

import argparse
import glob
import os
import re
import subprocess
import sys

WORD = re.compile(r"[A-Za-z]+")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("folder")
    parser.add_argument("report")
    parser.add_argument("--across-files", action="store_true")
    parser.add_argument("--dictionary", default="en_US")
    args = parser.parse_args()

    lines = []  # (file, line number, text)
    for path in sorted(glob.glob(os.path.join(args.folder, "*.txt"))):
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f.read().split("\n"), 1):
                lines.append((os.path.basename(path), number, text.replace("\f", "")))
    last_with_words = {name: i for i, (name, _, text) in enumerate(lines) if text.split()}
    sites = []
    for i, (name, number, text) in enumerate(lines):
        words = text.split()
        if not words or not words[-1].endswith("-") or words[-1].endswith("--"):
            continue
        following = i + 1
        if i == last_with_words[name]:
            if not args.across_files:
                continue
            following = next((j for j in range(i + 1, len(lines)) if lines[j][2].split()),
                             len(lines))
        if following >= len(lines) or not lines[following][2].split():
            continue
        left, right = words[-1], lines[following][2].split()[0]
        stem = WORD.search(left[::-1])
        token = WORD.match(right)
        if not stem or not token or stem.start() != 1:
            continue
        sites.append((name, number, left, right, left[-1 - stem.end():-1] + token.group()))
    candidates = sorted({site[4] for site in sites})
    answer = subprocess.run(["hunspell", "-d", args.dictionary, "-a"], capture_output=True,
                            text=True, input="".join(f"^{w}\n" for w in candidates)).stdout
    verdicts = [line[:1] for line in answer.split("\n")[1:] if line]
    known = {w for w, v in zip(candidates, verdicts) if v in "*+-"}
    with open(args.report, "w", encoding="utf-8") as out:
        out.write("file\tline\tdecision\trule\tsure\tleft\tright\tresult\n")
        for name, number, left, right, joined in sites:
            decision = "join" if joined in known else "keep"
            result = left[:-1] + right if decision == "join" else left + right
            out.write(f"{name}\t{number}\t{decision}\thunspell\tyes\t{left}\t{right}\t{result}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
