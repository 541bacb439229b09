#!/usr/bin/python3
"""Writes a corpus of hyphenated prose with its ground truth, for the hyphen-decision benchmark.

Real prose that this project did not write (licence texts, Debian copyright files, man pages)
is cut into paragraphs, re-wrapped to a width and hyphenated at line ends with the hyphen-en-us
patterns (pyphen, Debian's python3-pyphen): a word that holds a hyphen is broken after one of
its hyphens (a compound, whose hyphen must stay) or at a syllable inside one of its parts, as
typesetters do ("object-ori-" "ented": a compound whose line-end hyphen must go), every other
word at a syllable (a split, whose hyphen must go). A word that ends in a hyphen of its own ("pre-" of "pre- and post-war")
and lands at a line end is a hyphen to leave as it is.

Every source file gives one corpus file, in a folder per source, width and part:

    OUT/SOURCE-WIDTH-PART/NAME.txt      the re-wrapped text (LF line ends)
    OUT/SOURCE-WIDTH-PART.truth.tsv     file, line, kind, expected, left, right

kind is split, compound or own; expected is join, keep or leave. PART is tune or held: a file
is held out when the CRC-32 of its source name is divisible by 4, fixed once and for all, so
that no decision is ever tuned on it. Nothing is random: the same sources give the same corpus.

    bench/hyphen_corpus.py OUT [--sources licenses,copyright,man] [--widths 40,60]
                               [--parts tune,held] [--max-files N] [--input-list FILE]

--input-list names a file of "SOURCE<TAB>PATH" lines to use instead of the machine's sources
(for other corpora built the same way, page files for instance).
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import zlib

import pyphen

PATTERNS = "/usr/share/hyphen/hyph_en_US.dic"
# A word of prose: letters, capitalised or all capitals (no identifier such as "getValue"),
# with punctuation before or after it; a compound is such words joined by single hyphens.
PART = r"(?:[A-Z]?[a-z]+|[A-Z]+)"
PUNCT_BEFORE = r"[\"'(\[]*"
PUNCT_AFTER = r"[\"').,;:!?\]]*"
LETTERS = re.compile(rf"^({PUNCT_BEFORE})({PART})({PUNCT_AFTER})$")
COMPOUND_WORD = re.compile(rf"^{PUNCT_BEFORE}{PART}(?:-{PART})+{PUNCT_AFTER}$")
COMPOUND = re.compile(r"[A-Za-z]-(?=[A-Za-z])")


def part_of(name):
    return "held" if zlib.crc32(name.encode()) % 4 == 0 else "tune"


def licence_sources():
    seen = set()
    for path in sorted(glob.glob("/usr/share/common-licenses/*")):
        real = os.path.realpath(path)
        if real in seen or not os.path.isfile(real):
            continue
        seen.add(real)
        yield os.path.basename(path), lambda real=real: read_text(real)


def copyright_sources():
    for path in sorted(glob.glob("/usr/share/doc/*/copyright")):
        if os.path.isfile(path) and not os.path.islink(path):
            yield path.split("/")[4], lambda path=path: read_text(path)


def man_sources():
    # One page in 8 of sections 1 and 8, chosen by name so that the choice never moves,
    # leaving out the thousands of generated pages of the Google Cloud command line.
    for path in sorted(glob.glob("/usr/share/man/man[18]/*.gz")):
        name = os.path.basename(path)
        if name.startswith("gcloud"):
            continue
        if zlib.crc32(("man page " + name).encode()) % 8 == 0:
            yield name, lambda path=path: render_man(path)


def read_text(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace")


def render_man(path):
    # Wide enough that groff breaks and hyphenates no line of its own.
    env = dict(os.environ, MANWIDTH="4000", LANG="C.UTF-8")
    env.pop("MANPAGER", None)
    try:
        text = subprocess.run(["man", "-E", "ascii", "-P", "cat", "-l", path], env=env,
                              capture_output=True, timeout=60).stdout
        text = subprocess.run(["col", "-bx"], input=text, capture_output=True).stdout
    except (OSError, subprocess.SubprocessError):
        return ""
    return text.decode("ascii", "replace")


SOURCES = {"licenses": licence_sources, "copyright": copyright_sources, "man": man_sources}


def paragraphs(text):
    """Blank-line separated paragraphs as lists of words, prose only."""
    for block in re.split(r"\n[ \t]*\n", text.replace("\r", "")):
        lines = [line.strip() for line in block.split("\n") if line.strip()]
        # A source line that ends in a hyphen leaves open whether the word holds it: such a
        # paragraph has no truth to tell.
        if any(re.search(r"[A-Za-z]-$", line) for line in lines[:-1]):
            continue
        joined = " ".join(lines)
        words = joined.split()
        if len(words) < 8:
            continue
        # Lists of files, addresses and options are not prose.
        alphabetic = sum(1 for w in words if LETTERS.match(w) or COMPOUND_WORD.match(w))
        if alphabetic < 0.85 * len(words):
            continue
        yield words


def breaks(word, room, dic):
    """Where to break `word` so that its first part and a hyphen fit in `room` bytes:
    (head, tail, kind) or None. A compound breaks after one of its hyphens (kind compound) or,
    as typesetters do, at a syllable inside one of its parts (kind inside: that hyphen goes,
    the compound's own stay); the last place that fits wins."""
    if COMPOUND_WORD.match(word):
        best = None
        for m in COMPOUND.finditer(word):
            head = word[: m.start() + 2]
            if len(head) <= room:
                best = (head, word[m.start() + 2 :], "compound")
        for m in re.finditer(r"[A-Za-z]+", word):
            for p in dic.positions(m.group()):
                head = word[: m.start() + p]
                if len(head) + 1 <= room and (best is None or len(head) + 1 > len(best[0])):
                    best = (head + "-", word[m.start() + p :], "inside")
        return best
    m = LETTERS.match(word)
    if not m:
        return None
    lead, core, trail = m.groups()
    best = None
    for p in dic.positions(core):
        head = lead + core[:p]
        if len(head) + 1 <= room:
            best = (head + "-", core[p:] + trail, "split")
    return best


def wrap(paragraph_list, width, dic):
    """Lines of text and the line-end hyphens: (line index, kind, expected, left, right)."""
    lines, marks = [], []
    for words in paragraph_list:
        if lines:
            lines.append("")
        line = ""
        queue = list(words)
        while queue:
            word = queue.pop(0)
            candidate = word if not line else line + " " + word
            if len(candidate) <= width:
                line = candidate
                continue
            room = width - (len(line) + 1 if line else 0)
            cut = breaks(word, room, dic) if room >= 3 else None
            if cut:
                head, tail, kind = cut
                lines.append(head if not line else line + " " + head)
                marks.append((len(lines) - 1, "split" if kind == "split" else "compound",
                              "keep" if kind == "compound" else "join", head, tail))
                line = ""
                queue.insert(0, tail)
                continue
            if line:
                lines.append(line)
                line = ""
                queue.insert(0, word)
            else:
                lines.append(word)  # longer than the width: it stands alone
        if line:
            lines.append(line)
    # Words that end in a hyphen of their own and end a line.
    kept = {m[0] for m in marks}
    for i, text in enumerate(lines):
        if i in kept or not text.endswith("-") or text.endswith("--"):
            continue
        last = text.split()[-1] if text.split() else ""
        if len(last) >= 2 and last[-2].isalpha() and last[-2].isascii() and i + 1 < len(lines) \
                and lines[i + 1]:
            marks.append((i, "own", "leave", last, lines[i + 1].split()[0]))
    return lines, sorted(marks)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--sources", default="licenses,copyright,man")
    parser.add_argument("--widths", default="40,60")
    parser.add_argument("--parts", default="tune,held")
    parser.add_argument("--max-files", type=int, default=0, help="per source; 0: all")
    parser.add_argument("--input-list")
    args = parser.parse_args()
    dic = pyphen.Pyphen(filename=PATTERNS)
    widths = [int(w) for w in args.widths.split(",")]
    parts = set(args.parts.split(","))

    if args.input_list:
        chosen = {}
        with open(args.input_list) as f:
            for row in f:
                source, path = row.rstrip("\n").split("\t")
                chosen.setdefault(source, []).append(
                    (os.path.basename(path), lambda path=path: read_text(path)))
    else:
        chosen = {s: list(SOURCES[s]()) for s in args.sources.split(",")}

    for source, files in chosen.items():
        seen_paragraphs = set()
        if args.max_files:
            files = files[: args.max_files]
        texts = []
        for name, read in files:
            if part_of(name) not in parts:
                continue
            kept = []
            for words in paragraphs(read()):
                key = " ".join(words)
                if key in seen_paragraphs:  # licence texts repeat across copyright files
                    continue
                seen_paragraphs.add(key)
                kept.append(words)
            if kept:
                texts.append((name, kept))
        for width in widths:
            for part in sorted(parts):
                folder = os.path.join(args.out, f"{source}-{width}-{part}")
                os.makedirs(folder, exist_ok=True)
                with open(folder + ".truth.tsv", "w") as truth:
                    truth.write("file\tline\tkind\texpected\tleft\tright\n")
                    for name, kept in texts:
                        if part_of(name) != part:
                            continue
                        file_name = re.sub(r"[^A-Za-z0-9._+-]", "_", name) + ".txt"
                        lines, marks = wrap(kept, width, dic)
                        with open(os.path.join(folder, file_name), "w") as f:
                            f.write("".join(line + "\n" for line in lines))
                        for index, kind, expected, left, right in marks:
                            truth.write(f"{file_name}\t{index + 1}\t{kind}\t{expected}\t"
                                        f"{left}\t{right}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
