#!/usr/bin/python3
"""Convert a folder of OCR text with morvane on a Dask cluster, in two passes.

    morvane_dask.py --scheduler ADDRESS [--decide=vocabulary] [--hyphens=LIST]
                    [--dictionary=NAME|PATH|none] [--morvane PROGRAM] [--files-a-task N]
                    IN OUT PATTERN

With --decide=vocabulary, the files of IN whose names match PATTERN are counted on the workers
(morvane --count-words, N files a task), the counts are added in a tree of merges (morvane
--merge-counts), and the files are converted on the workers with the merged counts
(--vocabulary, each file a run of its own), which decides each exactly as the run of the whole
folder on one machine does. Without it, the files are converted alone, as the line filter's
rule needs no counts.

The outputs are those of `morvane --convert IN PATTERN` with the default settings and OutDir
set to OUT, under the same names; files of one base name (a.txt, A.text), which that run
numbers, are refused. Each worker writes into a hidden staging folder under OUT; only once
every file is converted is each output linked to its name, never over a file that is there (an
input included): a name that is taken stops the run before any output is linked, with a
message, and the staged outputs stay. IN and OUT must be the same paths on every worker (a
shared file system) and morvane must be installed on each.
"""

import argparse
import fnmatch
import os
import shutil
import subprocess
import sys
import tempfile

from distributed import Client

# How many counts files one merge adds: the tree is log8 of the counting tasks deep.
FAN_IN = 8


def run(command):
    """Runs a morvane command; raises with its messages when it fails."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    if done.returncode != 0:
        raise RuntimeError("%s: exit %d: %s" % (" ".join(command), done.returncode,
                                                done.stderr.decode(errors="replace").strip()))
    return done.stdout


def count(morvane, options, paths, counts_path):
    """Counts the words of files into counts_path; returns the path."""
    data = run([morvane, "--count-words"] + options + ["--"] + paths)
    write_staged(counts_path, data)
    return counts_path


def merge(morvane, parts, counts_path):
    """Adds counts files into counts_path; returns the path."""
    data = run([morvane, "--merge-counts", "--"] + list(parts))
    write_staged(counts_path, data)
    return counts_path


def convert(morvane, options, paths, stage, vocabulary):
    """Converts files, each alone, into a staging folder of their own; returns the outputs'
    paths."""
    os.makedirs(stage)
    settings = os.path.join(stage, ".morvane.INI")
    # OutDir as a host folder, with its final slash: the output's name is the one-machine run's.
    write_staged(settings, ("[Regist]\r\nOutDir=%s/\r\n" % stage).encode())
    command = [morvane, "--ini", settings, "--convert", "--quiet"] + options
    if vocabulary is not None:
        command.append("--vocabulary=" + vocabulary)
    run(command + ["--"] + paths)
    outputs = sorted(name for name in os.listdir(stage) if not name.startswith("."))
    if len(outputs) != len(paths):
        raise RuntimeError("%d outputs of %d files in %s" % (len(outputs), len(paths), stage))
    return [os.path.join(stage, name) for name in outputs]


def write_staged(path, data):
    """Writes a whole file under a hidden name beside it, then renames it into place."""
    folder, name = os.path.split(path)
    handle, temporary = tempfile.mkstemp(prefix="." + name + ".", dir=folder)
    with os.fdopen(handle, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def listed(folder, pattern):
    """The regular files of folder matching pattern, letter case ignored, as morvane lists
    them: hidden files left out, *.* matching every name, a dot in it or not."""
    every = pattern == "*.*"
    names = []
    for name in sorted(os.listdir(folder), key=str.lower):
        path = os.path.join(folder, name)
        if not name.startswith(".") and os.path.isfile(path) and not os.path.islink(path) and (
                every or fnmatch.fnmatchcase(name.lower(), pattern.lower())):
            names.append(path)
    return names


def merged_counts(client, morvane, options, batches, stage):
    """Counts every batch of files on the workers and adds the counts in a tree; the merged
    file's path."""
    counts_dir = os.path.join(stage, "counts")
    os.makedirs(counts_dir)
    level = [client.submit(count, morvane, options, batch,
                           os.path.join(counts_dir, "0-%d" % i), pure=False)
             for i, batch in enumerate(batches)]
    depth = 0
    while len(level) > 1:
        depth += 1
        level = [client.submit(merge, morvane, level[i:i + FAN_IN],
                               os.path.join(counts_dir, "%d-%d" % (depth, i)), pure=False)
                 for i in range(0, len(level), FAN_IN)]
    return level[0].result()


def main(argv):
    parser = argparse.ArgumentParser(description="Convert a folder with morvane on Dask.")
    parser.add_argument("--scheduler", required=True, help="the scheduler, such as tcp://h:8786")
    parser.add_argument("--decide", choices=["vocabulary"])
    parser.add_argument("--hyphens")
    parser.add_argument("--dictionary")
    parser.add_argument("--morvane", default="morvane", help="the program on the workers")
    parser.add_argument("--files-a-task", type=int, default=8, metavar="N",
                        help="files counted or converted by one morvane (default 8)")
    parser.add_argument("input", metavar="IN")
    parser.add_argument("output", metavar="OUT")
    parser.add_argument("pattern", metavar="PATTERN")
    args = parser.parse_args(argv)

    source = os.path.abspath(args.input)
    target = os.path.abspath(args.output)
    files = listed(source, args.pattern)
    if not files:
        print("morvane_dask: no file of %s matches %s" % (source, args.pattern), file=sys.stderr)
        return 1
    # An output is named by its input's base name: two inputs of one base name would take one
    # name, which the one-machine run numbers in its order and the workers cannot.
    bases = {}
    for path in files:
        base = os.path.splitext(os.path.basename(path))[0].lower()
        if base in bases:
            print("morvane_dask: %s and %s would take one output name; convert them apart"
                  % (bases[base], path), file=sys.stderr)
            return 1
        bases[base] = path
    if args.files_a_task < 1:
        parser.error("--files-a-task takes a number from 1")
    batches = [files[i:i + args.files_a_task] for i in range(0, len(files), args.files_a_task)]
    os.makedirs(target, exist_ok=True)
    stage = tempfile.mkdtemp(prefix=".morvane-dask-", dir=target)
    hyphens = ["--hyphens=" + args.hyphens] if args.hyphens else []
    options = list(hyphens)
    if args.decide:
        options += ["--decide=vocabulary"]
    if args.dictionary:
        options += ["--dictionary=" + args.dictionary]
    try:
        with Client(args.scheduler) as client:
            vocabulary = None
            if args.decide:
                vocabulary = merged_counts(client, args.morvane, hyphens, batches, stage)
            outputs = [output for outputs in client.gather([
                client.submit(convert, args.morvane, options, batch,
                              os.path.join(stage, "out-%d" % i), vocabulary, pure=False)
                for i, batch in enumerate(batches)]) for output in outputs]
        names = [os.path.basename(output) for output in outputs]
        taken = [name for name in names if os.path.lexists(os.path.join(target, name))]
        if taken or len(set(names)) != len(names):
            print("morvane_dask: an output name is taken or given twice (%s); the outputs stay "
                  "in %s" % (", ".join(taken) or "twice", stage), file=sys.stderr)
            return 1
        for output, name in zip(outputs, names):
            # A link fails where the name is taken: no file under OUT is ever replaced.
            os.link(output, os.path.join(target, name))
        shutil.rmtree(stage)
    except (RuntimeError, OSError) as error:
        print("morvane_dask: %s; what was done stays in %s" % (error, stage), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
