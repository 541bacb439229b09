#!/usr/bin/python3
"""The truth of every line-end hyphen of an OCR corpus (bench/ocr_corpus.py), from the source.

    bench/ocr_truth.py SOURCES_DIR WORK_DIR

For each folder of WORK_DIR/pages and WORK_DIR/books it writes FOLDER.truth.tsv with a row for
every line that ends in a hyphen (the line's text, after its last blank, ends in "-" and the
line is not the last one of its document):

    file line kind class expected page_end left right word

The OCR words of a document are aligned with its source words (difflib on letters and digits
folded to lower case), the two pieces around each line-end hyphen taken as one word. Where that
word is a source word, the source says what the hyphen is:

  the source word is left+right          expected join: a split word (class split), or a
                                         compound broken inside one of its parts
                                         ("object-ori-" "ented", class inside)
  the source word is left-right          expected keep: a compound broken at its own hyphen
                                         (class compound)
  the source word is "left-" and the     expected leave: a word that ends in a hyphen of its
  next one is right                      own (class own)

kind is split (class split), compound (compound, inside) or other: a dash ("--", class dash),
a hyphen right after a digit or before one (class digit, expected as the source says) and a
word with a hyphen of its own (own). A line end whose pieces match no source word, as the OCR
misread them, is noise (kind noise, expected "-") and counts apart. page_end is yes when the
word goes on on the next page. The pages' and the book's rows are the same hyphens, numbered in
their own files.
"""

import csv
import difflib
import glob
import os
import re
import sys

KEY = re.compile(r"[^0-9a-z]")
CORE = re.compile(r"[^\w-]")


def key(token):
    return KEY.sub("", token.lower())


def core(token):
    return CORE.sub("", token)


def source_words(path):
    with open(path, encoding="utf-8") as f:
        return f.read().split()


def ocr_lines(pages):
    """(page index, line number in its page, text) for every line of every page."""
    lines = []
    for index, text in enumerate(pages):
        for number, line in enumerate(text.split("\n"), 1):
            lines.append((index, number, line))
    return lines


def sites_and_tokens(lines):
    """The OCR tokens, the two pieces of each line-end hyphen merged into one; and for each
    merged token its site: (line index, next line index, left, right)."""
    tokens, sites = [], {}
    words = [line[2].split() for line in lines]
    skip_first = set()
    for i, line_words in enumerate(words):
        for position, word in enumerate(line_words):
            if position == 0 and i in skip_first:
                continue
            last = position == len(line_words) - 1
            if last and word.endswith("-"):
                following = next((j for j in range(i + 1, len(words)) if words[j]), None)
                # The next line with words, across the blank lines between pages only.
                if following is not None and (following == i + 1 or
                                              lines[following][0] != lines[i][0]):
                    right = words[following][0]
                    sites[len(tokens)] = (i, following, word, right)
                    tokens.append(word + "\0" + right)
                    skip_first.add(following)
                    continue
            tokens.append(word)
    return tokens, sites


def judge(left, right, source, at):
    """(class, expected) of a hyphen whose merged word is aligned with source[at], or None."""
    word = source[at]
    joined, kept = core(left[:-1] + right), core(left + right)
    if left.endswith("--") or not core(left[:-1]):
        return ("dash", "dash") if core(word) == kept else None
    if core(word) == joined:
        # A dash ("--") inside the word is no hyphen of a compound.
        cls, expected = ("inside" if "-" in joined.replace("--", "") else "split"), "join"
    elif core(word) == kept:
        cls, expected = "compound", "keep"
    else:
        return None
    if re.search(r"\d-$", left) or re.match(r"\W*\d", right):
        cls = "digit"
    return cls, expected


def own_hyphen(left, right, source, start, end):
    """Whether source[start:end] holds "left" followed by "right": a hyphen of the word's own."""
    for at in range(start, min(end, len(source) - 1)):
        if core(source[at]) == core(left) and key(source[at + 1]) == key(right):
            return True
    return False


KIND = {"split": "split", "compound": "compound", "inside": "compound", "dash": "other",
        "digit": "other", "own": "other", "noise": "noise"}


def truth_rows(source, pages):
    lines = ocr_lines(pages)
    tokens, sites = sites_and_tokens(lines)
    ocr_keys = [key(t.replace("\0", "")) for t in tokens]
    matcher = difflib.SequenceMatcher(None, [key(w) for w in source], ocr_keys, autojunk=False)
    aligned, regions = {}, {}
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        for j in range(j1, j2):
            if tag == "equal":
                aligned[j] = i1 + (j - j1)
            else:
                regions[j] = (i1, i2 + 1)
    rows = []
    for j, (i, following, left, right) in sorted(sites.items()):
        verdict = judge(left, right, source, aligned[j]) if j in aligned else None
        if verdict is None and j in regions and own_hyphen(left, right, source, *regions[j]):
            # A dash stays as it is, whether or not a blank follows it in the source.
            verdict = ("dash", "dash") if left.endswith("--") else ("own", "leave")
        cls, expected = verdict or ("noise", "-")
        rows.append({"line": i, "class": cls, "kind": KIND[cls], "expected": expected,
                     "page_end": "yes" if lines[following][0] != lines[i][0] else "no",
                     "left": left, "right": right,
                     "word": source[aligned[j]] if j in aligned else ""})
    return lines, rows


COLUMNS = ["file", "line", "kind", "class", "expected", "page_end", "left", "right", "word"]


def main():
    sources, work = sys.argv[1], sys.argv[2]
    for pages_folder in sorted(glob.glob(os.path.join(work, "pages", "*"))):
        if not os.path.isdir(pages_folder):
            continue
        name = os.path.basename(pages_folder)
        source_name = name.split("-")[0]
        books_folder = os.path.join(work, "books", name)
        docs = sorted({os.path.basename(p).rsplit("-", 1)[0]
                       for p in glob.glob(os.path.join(pages_folder, "*.txt"))})
        with open(pages_folder + ".truth.tsv", "w", encoding="utf-8") as pages_truth, \
                open(books_folder + ".truth.tsv", "w", encoding="utf-8") as books_truth:
            outs = [csv.writer(f, delimiter="\t", quoting=csv.QUOTE_NONE, escapechar="\\",
                               lineterminator="\n") for f in (pages_truth, books_truth)]
            for out in outs:
                out.writerow(COLUMNS)
            for doc in docs:
                page_files = sorted(glob.glob(os.path.join(pages_folder, doc + "-*.txt")))
                pages = []
                for path in page_files:
                    with open(path, encoding="utf-8", errors="surrogateescape") as f:
                        pages.append(f.read())
                source = source_words(os.path.join(sources, source_name, doc + ".txt"))
                lines, rows = truth_rows(source, pages)
                # The book's line numbers run on through the pages.
                first_line, count = [], 0
                for text in pages:
                    first_line.append(count)
                    count += text.count("\n")
                for row in rows:
                    page, number, _ = lines[row["line"]]
                    rest = [row[c] for c in COLUMNS[2:]]
                    outs[0].writerow([os.path.basename(page_files[page]), number] + rest)
                    outs[1].writerow([doc + ".txt", first_line[page] + number] + rest)
    return 0


if __name__ == "__main__":
    sys.exit(main())
