#!/usr/bin/python3
"""Typesets, renders and reads back the documents of bench/ocr_sources.py, as a scanned book is.

    bench/ocr_corpus.py SOURCES_DIR WORK_DIR [--widths 3,4.25,5.5] [--dpis 300,150] [--jobs 8]

Each document is typeset by groff -ms (10 point Times, adjusted lines, hyphenation on with the
US patterns, page-end hyphenation allowed, no page headers) at each line length in inches, on a
page 1.5 inches wider and 9 inches tall; ghostscript renders each page in grey at each
resolution; tesseract (eng) reads each page. The results are cached under WORK_DIR/cache by a
hash of the document's text and these settings, so a second run only does what changed:

    WORK_DIR/cache/SOURCE/DOC-W-DPI-HASH/page-NNNN.txt     one page as tesseract read it

Then the folders that the conversions read are laid out, one a source, width, resolution and
part (a page file a page, and a file a document with a form feed between pages, as tesseract
writes a book of several pages):

    WORK_DIR/pages/SOURCE-W-DPI-PART/DOC-NNNN.txt
    WORK_DIR/books/SOURCE-W-DPI-PART/DOC.txt

At most --jobs processes run at once (default: 8, or fewer cores), each tesseract on one thread.
"""

import argparse
import concurrent.futures
import csv
import glob
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

SETTINGS_VERSION = "groff-ms-10p-hy4-us-pl9-2"


def groff_input(paragraphs, width):
    lines = [".pl 9i", ".nr PS 10p", ".nr VS 12p", f".nr LL {width}i", ".nr PO 0.75i", ".nr HM 0.75i",
             ".nr FM 0.75i",
             # Hyphenate, but not before the last two letters; the last line of a page too.
             ".nr HY 4", ".hla us", ".ds CH", ".ds LH", ".ds RH", ".ds CF", ".ds LF", ".ds RF"]
    for text in paragraphs:
        text = text.replace("\\", "\\e")
        if text[:1] in ".'":
            text = "\\&" + text
        lines += [".LP", text]
    return "\n".join(lines) + "\n"


def key_of(text, width, dpi):
    digest = hashlib.sha1(f"{SETTINGS_VERSION}|{width}|{dpi}|{text}".encode()).hexdigest()
    return digest[:12]


def typeset_and_render(text, width, dpis, targets):
    """Renders the document at each resolution into its cache folder (PNG files)."""
    with tempfile.TemporaryDirectory() as tmp:
        ms = os.path.join(tmp, "doc.ms")
        with open(ms, "w", encoding="utf-8") as f:
            f.write(groff_input(text.splitlines(), width))
        ps = os.path.join(tmp, "doc.ps")
        with open(ps, "wb") as out:
            subprocess.run(["groff", "-k", "-ms", "-Tps", f"-P-p9i,{width + 1.5}i", ms],
                           stdout=out, stderr=subprocess.DEVNULL, check=True)
        for dpi, folder in zip(dpis, targets):
            # Rendered aside and moved in whole, so that a stopped run leaves no half book.
            shutil.rmtree(folder + ".png.part", ignore_errors=True)
            os.makedirs(folder + ".png.part")
            subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pnggray",
                            f"-r{dpi}", "-sOutputFile=" + os.path.join(folder + ".png.part",
                                                                      "page-%04d.png"), ps],
                           check=True, stdout=subprocess.DEVNULL)
            os.rename(folder + ".png.part", folder + ".png")


def read_page(png, txt):
    base = txt[: -len(".txt")]
    env = dict(os.environ, OMP_THREAD_LIMIT="1")
    subprocess.run(["tesseract", png, base + ".part", "-l", "eng"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.rename(base + ".part.txt", txt)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("sources")
    parser.add_argument("work")
    parser.add_argument("--widths", default="3,4.25,5.5")
    parser.add_argument("--dpis", default="300,150")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    args = parser.parse_args()
    widths = [float(w) for w in args.widths.split(",")]
    dpis = [int(d) for d in args.dpis.split(",")]
    with open(os.path.join(args.sources, "index.tsv"), encoding="utf-8") as f:
        docs = list(csv.DictReader(f, delimiter="\t"))

    cache = os.path.join(args.work, "cache")
    plan = []  # (doc row, width, dpi, cache folder)
    for doc in docs:
        with open(os.path.join(args.sources, doc["source"], doc["doc"] + ".txt"),
                  encoding="utf-8") as f:
            text = f.read()
        doc["text"] = text
        for width in widths:
            for dpi in dpis:
                folder = os.path.join(cache, doc["source"],
                                      f"{doc['doc']}-{width:g}-{dpi}-{key_of(text, width, dpi)}")
                plan.append((doc, width, dpi, folder))

    done = lambda folder: os.path.exists(os.path.join(folder, "done"))
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        renders = {}
        for doc, width, dpi, folder in plan:
            if not done(folder) and not os.path.isdir(folder + ".png"):
                renders.setdefault((id(doc), width), (doc, width, [], []))
                renders[(id(doc), width)][2].append(dpi)
                renders[(id(doc), width)][3].append(folder)
        for future in [pool.submit(typeset_and_render, doc["text"], width, ds, fs)
                       for doc, width, ds, fs in renders.values()]:
            future.result()
        reads = []
        for doc, width, dpi, folder in plan:
            if done(folder):
                continue
            os.makedirs(folder, exist_ok=True)
            for png in sorted(glob.glob(folder + ".png/*.png")):
                txt = os.path.join(folder, os.path.basename(png)[:-4] + ".txt")
                if not os.path.exists(txt):
                    reads.append(pool.submit(read_page, png, txt))
        for count, future in enumerate(concurrent.futures.as_completed(reads), 1):
            future.result()
            if count % 200 == 0:
                print(f"  {count} of {len(reads)} pages read", file=sys.stderr)
        for doc, width, dpi, folder in plan:
            if not done(folder):
                shutil.rmtree(folder + ".png")
                open(os.path.join(folder, "done"), "w").close()

    for layout in ("pages", "books"):
        shutil.rmtree(os.path.join(args.work, layout), ignore_errors=True)
    for doc, width, dpi, folder in plan:
        name = f"{doc['source']}-{width:g}-{dpi}-{doc['part']}"
        pages = sorted(glob.glob(os.path.join(folder, "page-*.txt")))
        texts = []
        for number, page in enumerate(pages, 1):
            with open(page, encoding="utf-8", errors="surrogateescape") as f:
                texts.append(f.read().rstrip("\f"))
        os.makedirs(os.path.join(args.work, "pages", name), exist_ok=True)
        os.makedirs(os.path.join(args.work, "books", name), exist_ok=True)
        for number, text in enumerate(texts, 1):
            with open(os.path.join(args.work, "pages", name, f"{doc['doc']}-{number:04d}.txt"),
                      "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(text)
        with open(os.path.join(args.work, "books", name, doc["doc"] + ".txt"), "w",
                  encoding="utf-8", errors="surrogateescape") as f:
            f.write("\f".join(texts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
