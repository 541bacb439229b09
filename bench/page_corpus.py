#!/usr/bin/python3
"""Writes a book-like corpus of page files, hyphenated at line ends, with its ground truth.

Real prose that this project did not write, the sources and paragraphs of hyphen_corpus.py
(the licence texts of /usr/share/common-licenses, Debian copyright files, one man page in 8 of
sections 1 and 8), is read as one book. The book is wrapped to a width and hyphenated at line ends with the hyphen-en-us
patterns (pyphen, Debian's python3-pyphen): a word that holds a hyphen is broken after one of
its hyphens or at a syllable inside one of its parts (a compound, whose own hyphens must stay),
any other word at a syllable (a split, whose hyphen must go). The lines are then cut into pages of 40 to 60 lines, one file a page,
as OCR gives a scanned book.

The same book is written once for each line-end mark of the splits; a compound's break is
always its own "-":

    OUT/WIDTH-MARK/PAGEnnnn.txt            the pages (UTF-8, LF line ends)
    OUT/WIDTH-MARK.words/PAGEnnnn.words    the whole words that start on the page, one a line
    OUT/WIDTH-MARK.truth.tsv               page, line, kind, page_final, word_page, expected

MARK is ascii ("-"), not (U+00AC) or soft (U+00AD). kind is split or compound; page_final is
yes when the hyphen ends the page's last line; expected is the whole word as a correct
conversion writes it, with the punctuation that follows it, and word_page the page whose
output must hold it (where the word starts). Nothing is random: the same sources give the
same corpus.

    bench/page_corpus.py OUT [--widths 40,60] [--sources licenses,copyright,man]
"""

import argparse
import os

import pyphen

from hyphen_corpus import PATTERNS, SOURCES, breaks, paragraphs

MARKS = {"ascii": "-", "not": "\u00ac", "soft": "\u00ad"}


def wrap(book, width, dic):
    """The book's lines; for each hyphenated line its kind and the line where its word starts;
    for each line the whole words that start on it."""
    lines, hyphens, starts = [], {}, []

    def put(text, started):
        lines.append(text)
        starts.append(started)

    for words in book:
        if lines:
            put("", [])
        line, started = "", []
        queue = [(word, True) for word in words]  # a fragment, and whether it starts its word
        whole = list(words)
        while queue:
            word, first = queue.pop(0)
            if first:
                current = whole.pop(0)
            candidate = word if not line else line + " " + word
            if len(candidate) <= width:
                line = candidate
                if first:
                    started.append(current)
                continue
            room = width - (len(line) + 1 if line else 0)
            cut = breaks(word, room, dic) if room >= 3 else None
            if cut:
                head, tail, kind = cut
                if first:
                    started.append(current)
                    word_line = len(lines)
                put(head if not line else line + " " + head, started)
                hyphens[len(lines) - 1] = (kind, word_line)  # split, compound or inside
                line, started = "", []
                queue.insert(0, (tail, False))
            elif line:
                put(line, started)
                line, started = "", []
                queue.insert(0, (word, first))
                if first:
                    whole.insert(0, current)
            else:
                if first:
                    started.append(current)
                put(word, started)
                started = []
        if line:
            put(line, started)
    return lines, hyphens, starts


def page_lengths(count):
    """40 to 60 lines a page, from a fixed linear congruential sequence."""
    state = 12345
    total = 0
    while total < count:
        state = (state * 1103515245 + 12345) % 2**31
        length = 40 + state % 21
        yield length
        total += length


def pages_of(count):
    """(first line, end line) of each page."""
    start = 0
    for length in page_lengths(count):
        yield start, min(start + length, count)
        start += length


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--widths", default="40,60")
    parser.add_argument("--sources", default="licenses,copyright,man")
    args = parser.parse_args()
    dic = pyphen.Pyphen(filename=PATTERNS)

    book, seen = [], set()
    for source in args.sources.split(","):
        for _, read in SOURCES[source]():
            for words in paragraphs(read()):
                key = " ".join(words)
                if key not in seen:  # licence texts repeat across copyright files
                    seen.add(key)
                    book.append(words)

    for width in (int(w) for w in args.widths.split(",")):
        lines, hyphens, starts = wrap(book, width, dic)
        page_of = {}
        for number, (first, end) in enumerate(pages_of(len(lines)), 1):
            for i in range(first, end):
                page_of[i] = number
        pages = list(pages_of(len(lines)))
        for mark_name, mark in MARKS.items():
            folder = os.path.join(args.out, f"{width}-{mark_name}")
            words_folder = folder + ".words"
            os.makedirs(folder, exist_ok=True)
            os.makedirs(words_folder, exist_ok=True)
            with open(folder + ".truth.tsv", "w", encoding="utf-8") as truth:
                truth.write("page\tline\tkind\tpage_final\tword_page\texpected\n")
                for number, (first, end) in enumerate(pages, 1):
                    name = f"PAGE{number:04d}"
                    with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8",
                              newline="\n") as page:
                        for i in range(first, end):
                            text = lines[i]
                            if i in hyphens and hyphens[i][0] != "compound":
                                text = text[:-1] + mark
                            page.write(text + "\n")
                            if i in hyphens:
                                kind, word_line = hyphens[i]
                                kind = "split" if kind == "split" else "compound"
                                final = "yes" if i == end - 1 else "no"
                                word = starts[word_line][-1]
                                truth.write(f"{name}\t{i - first + 1}\t{kind}\t{final}\t"
                                            f"PAGE{page_of[word_line]:04d}\t{word}\n")
                    with open(os.path.join(words_folder, name + ".words"), "w",
                              encoding="utf-8") as w:
                        for i in range(first, end):
                            for word in starts[i]:
                                w.write(word + "\n")


if __name__ == "__main__":
    main()
