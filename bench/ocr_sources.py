#!/usr/bin/python3
"""The prose of the real-OCR benchmark: documents that nobody in this project wrote, taken from
Debian packages, each cut into paragraphs of words.

    bench/ocr_sources.py OUT [--part tune|held|all] [--sources perl,info,...] [--round 1-12]
                         [--files LIST | --rest]

writes OUT/SOURCE/DOC.txt, one paragraph a line, and OUT/index.tsv (source, kind, doc, part,
words). Sources (kind):

  perl     technical  perl-doc's pod pages, rendered by pod2text (prose paragraphs only)
  info     technical  texinfo manuals under /usr/share/info (coreutils, sed, grep, find, ...)
  austen   literary   Jane Austen's six novels, as r-cran-janeaustenr ships them (its .deb is
                      fetched with `apt-get download` into OUT/../debs when not installed)
  devil    literary   Ambrose Bierce's "The Devil's Dictionary" (dict-devil), by letters
  gcide    old        Webster's Revised Unabridged Dictionary, 1913 (dict-gcide): its
                      definitions and quotations, by letters, every 9th entry
  quotes   archaic    the quotations of the same dictionary's other entries (Shakespeare, Milton,
                      Spenser, Chaucer, Bacon, ...), by letters; those of the Bible are left out
  fortune  slang      the fortune cookies of fortunes, a document a file (jokes, quips, hackers'
                      tales)
  foldoc   technical  the Free On-line Dictionary of Computing (dict-foldoc), by letters, every
                      3rd entry; entries that mention jargon, humour or hackers (those taken from
                      the Jargon File among them) are left out
  man      technical  pages of the Linux man-pages (manpages; sections 2, 3, 5 and 7), rendered by
                      groff -man
  moby     literary   Herman Melville's "Moby-Dick" (1851), as r-cran-tokenizers ships it (fetched
                      like Jane Austen's novels), five chapters a document
  anarchism essays    the quotations of fortune-anarchism (fetched like them), forty a document
  reuters  news       the Reuters-21578 newswire articles of r-cran-tm (fetched like them), ten
                      a document

The sources came in nine rounds, each with documents that no decision had been tuned on: perl,
info, austen, devil and gcide first; quotes, fortune, foldoc and man second; moby, anarchism
and more documents of perl, info, man and fortune (ROUND3) third; more of perl and man
(ROUND4) and the text after each document's cap in eight sources (NAME_more, MORE) fourth, all
of it held out; the Reuters articles and, in six sources, the text after the fourth round's
(NAME_r5, FIFTH) fifth; more pod pages and man-pages of section 3 (ROUND6) and the text after
the fifth round's (NAME_r6, SIXTH) sixth, all of it held out; still more pod pages and
man-pages (ROUND7) and the text after the sixth round's, or after the fourth's in moby
(NAME_r7, SEVENTH), seventh; the same again after that (ROUND8, NAME_r8, EIGHTH) eighth,
(ROUND9, NAME_r9, NINTH) ninth, (ROUND10, NAME_r10, TENTH) tenth, (ROUND11, NAME_r11, ELEVENTH)
eleventh, (ROUND12, NAME_r12, TWELFTH) twelfth, (ROUND13, NAME_r13, THIRTEENTH) thirteenth,
(ROUND14, NAME_r14, FOURTEENTH) fourteenth and (ROUND15, NAME_r15, FIFTEENTH) fifteenth, all
held out whole.
--round N takes the documents of one round alone.

Each document is capped at a number of words (CAPS) so that the corpus is typeset and read in
minutes. A document is held out when the CRC-32 of "SOURCE/DOC" is divisible by 4 (fixed once),
every document of the fourth and of the sixth to the fifteenth round, and of the fifth those
whose CRC-32 is even.

--rest writes instead, for each source, one document "rest" of part "rest": the text that no
document of any round takes, such as the rest of a book whose excerpts are documents.

--files LIST takes other documents instead: a file of lines "PATH" or "SOURCE<TAB>PATH", each a
plain text whose paragraphs are separated by blank lines; they are all of part "files" and are
not capped.
"""

import argparse
import glob
import gzip
import html
import lzma
import bz2
import os
import re
import struct
import subprocess
import sys
import zlib

PERL_PODS = ["perlfaq1", "perlfaq2", "perlfaq3", "perlfaq4", "perlfaq5", "perlfaq6", "perlfaq7",
             "perlfaq8", "perlfaq9", "perlsyn", "perlop", "perlre", "perlretut", "perlsub",
             "perldata", "perlvar", "perlobj", "perlootut", "perlipc", "perlport", "perlsec",
             "perlstyle", "perlmod", "perlunicode"]
INFO_MANUALS = ["coreutils", "sed", "grep", "find", "m4", "diffutils", "gzip", "wget", "groff",
                "gettext", "automake-1.16", "time", "ed", "bc", "gnupg", "wdiff"]
MAN_PAGES = ["man7/aio", "man7/capabilities", "man7/cgroups", "man7/credentials", "man7/epoll",
             "man7/fanotify", "man7/futex", "man7/inotify", "man7/ip", "man7/ipv6",
             "man7/namespaces", "man7/path_resolution", "man7/pipe", "man7/pthreads",
             "man7/pty", "man7/sched", "man7/signal", "man7/socket", "man7/tcp", "man7/udp",
             "man7/unix", "man7/user_namespaces", "man7/vdso", "man7/mount_namespaces",
             "man7/random", "man7/regex", "man7/locale", "man7/time", "man5/proc",
             "man5/nsswitch.conf", "man5/resolv.conf", "man2/open", "man2/fcntl", "man2/mmap",
             "man2/clone", "man2/ptrace", "man2/execve", "man3/malloc", "man3/printf"]
FORTUNE_FILES = ["computers", "cookie", "definitions", "drugs", "education", "ethnic", "food",
                 "fortunes", "goedel", "humorists", "kids", "law", "linux", "literature", "love",
                 "magic", "medicine", "men-women", "miscellaneous", "news", "people", "pets",
                 "platitudes", "politics", "science", "sports", "wisdom", "work", "zippy"]
# Quotations of the Bible, which independent checks read, by the dictionary's abbreviations.
BIBLE_BOOKS = re.compile(
    r"--\s*(Gen|Ex|Exod|Lev|Num|Deut|Josh|Judg|Ruth|1 Sam|2 Sam|Sam|1 Kings|2 Kings|Kings|"
    r"Chron|1 Chron|2 Chron|Ezra|Neh|Esth|Job|Ps|Psa|Prov|Eccl|Eccles|Cant|Song|Isa|Is|Jer|"
    r"Lam|Ezek|Dan|Hos|Joel|Amos|Obad|Jonah|Mic|Nah|Hab|Zeph|Hag|Zech|Mal|Matt|Mark|Luke|"
    r"John|Acts|Rom|Cor|1 Cor|2 Cor|Gal|Eph|Phil|Col|Thess|1 Thess|2 Thess|Tim|1 Tim|2 Tim|"
    r"Tit|Philem|Heb|James|Jas|Pet|1 Pet|2 Pet|Jude|Rev|Bible|Wyclif|Tyndale|Coverdale|"
    r"Apoc|Ecclus|Wisd|Tobit|Judith|Macc|Esdras)\b")
# The third round's documents, none of them read before it; with the sources moby and anarchism
# they are what --round 3 takes, split into the two parts like the rest.
ROUND3 = {
    "perl": ["perlintro", "perlpod", "perlrequick", "perlreftut", "perldsc", "perllol",
             "perlpacktut", "perlthrtut", "perlperf", "perldebtut", "perlfork", "perllocale",
             "perlopentut", "perltrap", "perlunitut", "perlhacktips", "perlembed", "perltie"],
    "info": ["texinfo", "recode", "gnucobol", "nettle", "libtasn1", "gpgrt", "lzip", "bzip2",
             "find-maint", "automake-history", "autosprintf", "rluserman", "libffi"],
    "man": ["man7/keyrings", "man7/netlink", "man7/packet", "man7/netdevice", "man7/rtnetlink",
            "man7/raw", "man7/icmp", "man7/arp", "man7/mq_overview", "man7/sem_overview",
            "man7/symlink", "man7/uri", "man7/utf-8", "man7/unicode", "man7/glob", "man7/boot",
            "man7/bootparam", "man7/feature_test_macros", "man7/environ", "man7/hier",
            "man7/cpuset", "man7/landlock", "man7/nptl", "man7/pkeys", "man7/sigevent",
            "man7/signal-safety", "man7/sock_diag", "man7/standards", "man7/vsock", "man7/xattr",
            "man7/numa", "man7/pid_namespaces", "man7/rtld-audit", "man7/inode", "man5/core",
            "man5/elf", "man5/filesystems", "man5/termcap", "man5/tzfile", "man5/sysfs",
            "man2/select", "man2/poll", "man2/sigaction", "man2/stat", "man2/bpf",
            "man2/seccomp", "man2/prctl", "man2/perf_event_open", "man2/keyctl",
            "man3/pthread_create", "man3/getaddrinfo", "man3/strtol", "man3/scanf"],
    "fortune": ["art", "debian", "disclaimer", "knghtbrd", "linuxcookie", "paradoxum", "perl",
                "pratchett", "riddles", "songs-poems", "startrek", "tao", "translate-me"],
}
ROUND3_SOURCES = {"moby", "anarchism"}
# The fourth round's, all held out: more documents of perl and man, and of eight sources the
# text that follows what their documents take (a document "NAME_more", capped at MORE).
ROUND4 = {
    "perl": ["perlref", "perlrun", "perlguts", "perlcall", "perlunifaq", "perluniintro",
             "perlhack", "perlpolicy", "perlfilter", "perlnumber"],
    "man": ["man2/sendfile", "man2/sigprocmask", "man2/fork", "man2/wait", "man2/mount",
            "man2/mprotect", "man2/madvise", "man2/io_submit", "man2/userfaultfd", "man2/statx",
            "man2/splice", "man2/timerfd_create", "man2/landlock_create_ruleset",
            "man2/open_by_handle_at", "man2/sched_setattr", "man2/getrlimit", "man2/kcmp",
            "man2/pidfd_open", "man2/memfd_create", "man2/rename"],
}
# The fifth round's: of seven sources the text that follows their "_more" documents (a document
# "NAME_r5", capped at FIFTH), and the Reuters newswire of r-cran-tm; half of it held out.
FIFTH = {"austen": 3000, "gcide": 700, "quotes": 900, "fortune": 700, "foldoc": 600, "info": 800}
ROUND5_SOURCES = {"reuters"}
# The sixth round's, all held out: more pod pages and man-pages of section 3, and of the six
# sources the text after the fifth round's (a document "NAME_r6", capped at SIXTH).
ROUND6 = {
    "perl": ["perlreref", "perlrebackslash", "perlrecharclass", "perlmodstyle", "perlnewmod",
             "perlclib", "perlxstut", "perlinterp", "perldebug", "perlpodstyle"],
    "man": ["man3/qsort", "man3/strftime", "man3/getopt", "man3/dlopen", "man3/setjmp",
            "man3/fopen", "man3/termios", "man3/iconv", "man3/posix_spawn", "man3/popen",
            "man3/wordexp", "man3/backtrace"],
}
SIXTH = FIFTH
# The seventh round's, all held out: more pod pages and man-pages, and of seven sources the
# text after the sixth round's, or after the fourth's in moby (a document "NAME_r7", capped at
# SEVENTH).
ROUND7 = {
    "perl": ["perlunicook", "perlxs", "perlgit", "perliol", "perlform", "perldebguts",
             "perlebcdic", "perlsecpolicy", "perlreapi", "perlreguts", "perldeprecation",
             "perlpodspec"],
    "man": ["man7/bpf-helpers", "man2/seccomp_unotify", "man3/strptime", "man7/man-pages",
            "man7/attributes", "man2/syscalls", "man3/rpc", "man2/mount_setattr",
            "man2/quotactl", "man3/mallopt", "man3/fts", "man2/ioctl_tty", "man2/fanotify_mark",
            "man3/getaddrinfo_a"],
}
SEVENTH = dict(FIFTH, moby=600)
# The eighth round's, all held out: the same kinds again, and the text after the seventh
# round's (a document "NAME_r8", capped at EIGHTH).
ROUND8 = {
    "perl": ["perldtrace", "perlgov", "perlhacktut", "perllexwarn", "perlmodinstall",
             "perlpragma", "perlutil", "perldbmfilter", "perlmroapi", "perlcheat"],
    "man": ["man3/getifaddrs", "man3/readdir", "man3/hsearch", "man3/tsearch", "man3/mbrtowc",
            "man3/exec", "man3/system", "man3/sysconf", "man3/getpwnam", "man3/xdr",
            "man3/makecontext", "man3/pthread_attr_init"],
}
EIGHTH = SEVENTH
# The ninth round's, all held out: the same kinds once more (a document "NAME_r9", capped at
# NINTH).
ROUND9 = {
    "perl": ["perl", "perlcommunity", "perldocstyle", "perlexperiment", "perlglossary",
             "perlsource", "perlxstypemap", "perlbook", "perlcygwin", "perlhpux"],
    "man": ["man7/string_copying", "man7/posixoptions", "man2/select_tut", "man2/fanotify_init",
            "man2/adjtimex", "man2/request_key", "man2/unshare", "man2/recv", "man2/signalfd",
            "man2/mlock", "man2/mbind", "man3/errno"],
}
NINTH = SEVENTH
# The tenth round's, all held out: pod pages of Perl's history and ports, more man-pages, and
# the text after the ninth round's (a document "NAME_r10", capped at TENTH).
ROUND10 = {
    "perl": ["perlhist", "perlmodlib", "perlapio", "perlwin32", "perlsolaris", "perlaix",
             "perlvms", "perlos390", "perlgpl", "perlartistic"],
    "man": ["man3/shm_open", "man2/timer_create", "man2/ioctl_userfaultfd", "man2/ioctl_console",
            "man7/spufs", "man3/sscanf", "man2/msgop", "man2/clock_getres", "man2/semctl",
            "man2/utimensat", "man3/resolver", "man7/charsets"],
}
TENTH = SEVENTH
# The eleventh round's, all held out: more pod pages and man-pages, and the text after the
# tenth round's (a document "NAME_r11", capped at ELEVENTH).
ROUND11 = {
    "perl": ["perlfunc", "perldiag", "perlos2", "perlintern", "perlandroid", "perlsynology",
             "perltru64", "perlbs2000", "perlqnx", "perlirix"],
    "man": ["man2/shmop", "man3/gethostbyname", "man2/membarrier", "man3/dbopen", "man3/ftw",
            "man2/send", "man2/sched_setaffinity", "man2/fallocate", "man2/pivot_root",
            "man2/chown", "man2/access", "man7/address_families"],
}
ELEVENTH = SEVENTH
# The twelfth round's, all held out: the last pod pages of ports and tools, more man-pages, and
# the text after the eleventh round's (a document "NAME_r12", capped at TWELFTH).
ROUND12 = {
    "perl": ["perlamiga", "perlhaiku", "perlfreebsd", "perlhurd", "perllinux", "perlopenbsd",
             "perlplan9", "perlriscos", "perlvos", "perldoc"],
    "man": ["man2/semop", "man2/shmctl", "man2/shmget", "man2/msgctl", "man2/semget",
            "man2/eventfd", "man2/setns", "man2/readv", "man3/tailq", "man3/dl_iterate_phdr",
            "man3/fopencookie", "man5/utmp"],
}
TWELFTH = SEVENTH
# The thirteenth round's, all held out: pod pages of Perl's releases and ports, more man-pages,
# and the text after the twelfth round's (a document "NAME_r13", capped at THIRTEENTH).
ROUND13 = {
    "perl": ["perl5200delta", "perl5220delta", "perl5240delta", "perl5260delta",
             "perl5280delta", "perl5300delta", "perl5320delta", "perl5340delta", "perlmacosx",
             "perlos400"],
    "man": ["man2/openat2", "man3/pthread_setschedparam", "man2/ioctl_fat", "man3/matherr",
            "man2/statfs", "man2/sigaltstack", "man2/syslog", "man2/epoll_ctl",
            "man2/ioprio_set", "man2/vfork", "man2/mremap", "man7/time_namespaces"],
}
THIRTEENTH = SEVENTH
# The fourteenth round's, all held out: the pod pages of older releases, more man-pages, and the
# text after the thirteenth round's (a document "NAME_r14", capped at FOURTEENTH).
ROUND14 = {
    "perl": ["perl5180delta", "perl5160delta", "perl5140delta", "perl5120delta",
             "perl5100delta", "perl5360delta", "perl58delta", "perl56delta", "perl5005delta",
             "perl5004delta"],
    "man": ["man3/pthread_getattr_np", "man5/dir_colors", "man7/system_data_types",
            "man3/mallinfo", "man2/syscall", "man3/inet_net_pton", "man2/set_mempolicy",
            "man2/write", "man2/ioctl_getfsmap", "man3/ctime", "man2/init_module", "man2/link"],
}
FOURTEENTH = SEVENTH
# The fifteenth round's, all held out: the pod pages of point releases, more man-pages, and the
# text after the fourteenth round's (a document "NAME_r15", capped at FIFTEENTH).
ROUND15 = {
    "perl": ["perl5101delta", "perl5121delta", "perl5141delta", "perl5161delta",
             "perl5181delta", "perl5201delta", "perl5221delta", "perl5241delta",
             "perl5261delta", "perl5281delta"],
    "man": ["man2/kexec_load", "man3/pow", "man2/close", "man3/newlocale", "man2/listxattr",
            "man3/strerror", "man3/fenv", "man3/getspnam", "man3/rcmd", "man2/accept",
            "man3/nl_langinfo", "man3/fmemopen"],
}
FIFTEENTH = SEVENTH
MORE = {"austen": 2000, "moby": 400, "devil": 400, "gcide": 400, "quotes": 400, "fortune": 300,
        "foldoc": 400, "info": 600}
CAPS = {"perl": 2200, "info": 3000, "austen": 7000, "devil": 3500, "gcide": 3500, "quotes": 1500,
        "fortune": 1200, "foldoc": 1500, "man": 1300, "moby": 1200, "anarchism": 1200, "reuters": 2500}
KINDS = {"perl": "technical", "info": "technical", "austen": "literary", "devil": "literary",
         "gcide": "old", "quotes": "archaic", "fortune": "slang", "foldoc": "technical",
         "man": "technical", "moby": "literary", "anarchism": "essays",
         "reuters": "news"}
MIN_WORDS = 8


# The rounds held out whole after the fifth: their documents, and the cap of the text that each
# takes after the round before it.
LATER_ROUNDS = {6: (ROUND6, SIXTH), 7: (ROUND7, SEVENTH), 8: (ROUND8, EIGHTH), 9: (ROUND9, NINTH),
                10: (ROUND10, TENTH), 11: (ROUND11, ELEVENTH), 12: (ROUND12, TWELFTH),
                13: (ROUND13, THIRTEENTH), 14: (ROUND14, FOURTEENTH), 15: (ROUND15, FIFTEENTH)}


def round_of(source, doc):
    for number, (docs, _) in sorted(LATER_ROUNDS.items(), reverse=True):
        if doc.endswith(f"_r{number}") or doc in map(os.path.basename, docs.get(source, [])):
            return number
    if doc.endswith("_r5") or source in ROUND5_SOURCES:
        return 5
    if doc.endswith("_more") or doc in map(os.path.basename, ROUND4.get(source, [])):
        return 4
    third = source in ROUND3_SOURCES or doc in map(os.path.basename, ROUND3.get(source, []))
    return 3 if third else 1 if source in ("perl", "info", "austen", "devil", "gcide") else 2


def later_documents(source):
    """The documents of a source that the third, fourth and later rounds add to its first."""
    return ROUND3.get(source, []) + ROUND4.get(source, []) + [
        doc for docs, _ in LATER_ROUNDS.values() for doc in docs.get(source, [])]


def part_of(source, doc):
    if round_of(source, doc) == 4 or round_of(source, doc) in LATER_ROUNDS:
        return "held"
    if round_of(source, doc) == 5:
        return "held" if zlib.crc32(f"{source}/{doc}".encode()) % 2 == 0 else "tune"
    return "held" if zlib.crc32(f"{source}/{doc}".encode()) % 4 == 0 else "tune"


def prose(lines_of_paragraph):
    """A paragraph's words, or None when a source line ends in a hyphen (its truth is unknown)
    or it is too short to be prose."""
    lines = [line.strip() for line in lines_of_paragraph if line.strip()]
    if any(line.endswith("-") for line in lines[:-1]):
        return None
    words = " ".join(lines).split()
    return words if len(words) >= MIN_WORDS else None


def blocks(text):
    return [block.split("\n") for block in re.split(r"\n[ \t]*\n", text.replace("\r", ""))]


def perl_docs():
    for pod in PERL_PODS + later_documents("perl"):
        path = f"/usr/share/perl/5.36/pod/{pod}.pod"
        if not os.path.exists(path):
            continue
        text = subprocess.run(["pod2text", "--utf8", "--indent=0", "-w", "100000", path],
                              capture_output=True).stdout.decode("utf-8", "replace")
        # One paragraph a line; verbatim (code) lines are indented.
        paragraphs = [prose([line]) for line in text.split("\n")
                      if line and not line[0].isspace()]
        yield pod, paragraphs


def info_docs():
    for manual in INFO_MANUALS + ROUND3["info"]:
        parts = sorted(glob.glob(f"/usr/share/info/{manual}.info*.gz"),
                       key=lambda p: (len(p), p))
        if not parts:
            continue
        text = "".join(gzip.open(p, "rt", encoding="utf-8", errors="replace").read()
                       for p in parts)
        paragraphs = []
        for node in text.split("\x1f"):
            for block in blocks(node):
                lines = [line for line in block if line.strip()]
                if not lines or lines[0].startswith(("File:", "* ", "Tag Table:")):
                    continue
                # Examples, menus and tables are indented by five or more spaces.
                if any(len(line) - len(line.lstrip()) >= 5 for line in lines):
                    continue
                if any(re.fullmatch(r"[=*\-.]+", line.strip()) for line in lines):
                    continue
                paragraphs.append(prose(lines))
        yield manual, paragraphs


def austen_docs(debs):
    data = "/usr/lib/R/site-library/janeaustenr/data"
    if not os.path.exists(os.path.join(data, "Rdata.rdb")):
        data = unpacked_deb(debs, "r-cran-janeaustenr") + data
    for name, lines in read_r_lazyload(os.path.join(data, "Rdata")):
        yield name, [prose(block) for block in blocks("\n".join(lines))]


def dict_entries(path):
    text = gzip.open(path, "rt", encoding="utf-8", errors="replace").read()
    # Entries start at a line with no indentation after a blank line.
    return re.split(r"\n\n(?=\S)", text)


def devil_docs():
    groups = {}
    for entry in dict_entries("/usr/share/dictd/devil.dict.dz"):
        m = re.match(r"([A-Z])[A-Z' -]*, ", entry)
        if not m:
            continue
        # Verses are indented; the definition's prose is not.
        lines = [line for line in entry.split("\n") if not line.startswith(" ")]
        text = re.sub(r"[{}]", "", " ".join(lines))
        text = re.sub(r"^[A-Z][A-Z' -]*, [a-z.]+\s+", "", text)
        groups.setdefault(m.group(1), []).append(prose([text]))
    yield from sorted(groups.items())


def gcide_docs():
    groups = {}
    for number, entry in enumerate(dict_entries("/usr/share/dictd/gcide.dict.dz")):
        m = re.match(r"([A-Z])[a-z]", entry)
        if not m or number % 9:
            continue
        for block in entry.split("\n\n")[1:]:
            lines = [line for line in block.split("\n")
                     if line.strip() and "[1913 Webster]" not in line and "[PJC]" not in line
                     and "[WordNet" not in line]
            text = " ".join(lines)
            # Pronunciations, special characters and notes of the editors are not prose.
            if "\\" in text or "[=" in text or "?" in text or re.search(r"\[[A-Z][a-z]*\.\]", text):
                continue
            text = re.sub(r"[{}]", "", text)
            text = re.sub(r"^\s*(\d+\.|\([a-z]\))\s*", "", text)
            lines = [re.sub(r"[{}]", "", line) for line in lines]
            groups.setdefault(m.group(1), []).append(prose(lines))
    yield from sorted(groups.items())


def quotes_docs():
    groups = {}
    for number, entry in enumerate(dict_entries("/usr/share/dictd/gcide.dict.dz")):
        m = re.match(r"([A-Z])[a-z]", entry)
        if not m or number % 9 == 0:
            continue
        for block in entry.split("\n\n")[1:]:
            lines = [line for line in block.split("\n")
                     if line.strip() and not re.fullmatch(r"\s*\[[^]]*\]\s*", line)]
            # A quotation is indented further than the definitions and ends in its author.
            if not lines or not all(line.startswith(" " * 8) for line in lines):
                continue
            text = " ".join(line.strip() for line in lines)
            author = re.search(r"\s--\s*[A-Z][^-]*$", text)
            if not author or BIBLE_BOOKS.search(text) or re.search(r"[\\{}\[\]]", text):
                continue
            words = text[:author.start()].replace(". . .", " ").split()
            groups.setdefault(m.group(1), []).append(words if len(words) >= MIN_WORDS else None)
    yield from sorted(groups.items())


def cookie_prose(text, attributed=False):
    """The prose paragraphs of a fortune file's cookies, those that mention jargon left out."""
    paragraphs = []
    for cookie in text.split("\n%\n"):
        if "jargon" in cookie.lower():
            continue
        if attributed:
            cookie = re.sub(r"\n\s+--.*", "", cookie)
        for block in blocks(cookie):
            lines = [line for line in block if line.strip()]
            # Verse, tables and signatures are indented; prose starts at the margin.
            if any(line[:1].isspace() for line in lines) or any("--" in l for l in lines):
                continue
            paragraphs.append(prose(lines))
    return paragraphs


def fortune_docs():
    for name in FORTUNE_FILES + ROUND3["fortune"]:
        path = f"/usr/share/games/fortunes/{name}"
        if os.path.exists(path):
            yield name, cookie_prose(open(path, encoding="utf-8", errors="replace").read())


def anarchism_docs(debs):
    path = "/usr/share/games/fortunes/anarchism"
    if not os.path.exists(path):
        path = unpacked_deb(debs, "fortune-anarchism") + path
    text = open(path, encoding="utf-8", errors="replace").read()
    # Quotations of anarchists and their readers, in the file's order, forty to a document;
    # each ends in its author, set in from the margin.
    cookies = text.split("\n%\n")
    for first in range(0, len(cookies), 40):
        yield f"q{first // 40 + 1:02d}", cookie_prose("\n%\n".join(cookies[first:first + 40]),
                                                     attributed=True)


def moby_docs(debs):
    data = "/usr/lib/R/site-library/tokenizers/data"
    if not os.path.exists(os.path.join(data, "Rdata.rdb")):
        data = unpacked_deb(debs, "r-cran-tokenizers") + data
    text = dict(read_r_lazyload(os.path.join(data, "Rdata")))["mobydick"]["mobydick"]
    text = text.replace("\r", "")
    # Melville's "Moby-Dick" (1851) as Project Gutenberg has it, five chapters to a document;
    # the headings, the front matter and the licence are not prose of the book.
    starts = [m.start() for m in re.finditer(r"\n(CHAPTER \d+\.|Epilogue\n)", text)]
    end = text.index("*** END OF")
    for number in range(0, len(starts), 5):
        chunk = text[starts[number]:starts[number + 5] if number + 5 < len(starts) else end]
        paragraphs = [prose(block) for block in blocks(chunk)
                      if not re.match(r"\s*(CHAPTER \d+\.|Epilogue)", "\n".join(block))]
        yield f"chapters{number + 1:03d}", paragraphs


def reuters_docs(debs):
    texts = unpacked_deb(debs, "r-cran-tm") + "/usr/lib/R/site-library/tm/texts"
    # The Reuters-21578 articles that the package ships (takeovers and crude oil, 1987), ten to
    # a document; a paragraph starts at a line set in by spaces.
    for topic in ("acq", "crude"):
        articles = []
        for path in sorted(glob.glob(f"{texts}/{topic}/reut-*.xml")):
            body = re.search(r"<BODY>(.*?)</BODY>", open(path, encoding="utf-8").read(), re.S)
            if body:
                articles.append(html.unescape(re.sub(r"\s*Reuter\s*$", "", body.group(1))))
        for first in range(0, len(articles), 10):
            paragraphs = [prose(paragraph.split("\n")) for article in articles[first:first + 10]
                          for paragraph in re.split(r"\n(?= )", article)]
            yield f"{topic}{first // 10 + 1:02d}", paragraphs


def foldoc_docs():
    groups = {}
    entries = dict_entries("/usr/share/dictd/foldoc.dict.dz")
    for number, entry in enumerate(entries):
        m = re.match(r"([A-Za-z])", entry)
        if not m or number % 3 or re.search(r"jargon|humour|hacker", entry, re.I):
            continue
        for block in blocks(entry)[1:]:
            lines = [line for line in block if line.strip()]
            # The prose of an entry is indented by three spaces; tables and examples further.
            if not lines or not all(re.match(r"   \S", line) for line in lines):
                continue
            text = re.sub(r"^<[^>]*>\s*(/[^/]*/)?\s*", "", " ".join(l.strip() for l in lines))
            text = re.sub(r"[{}]", "", text)
            if re.fullmatch(r"\(\d{4}-\d\d-\d\d\)|\[.*\]|(See also|Compare):?.*", text):
                continue
            groups.setdefault(m.group(1).upper(), []).append(prose([text]))
    yield from sorted(groups.items())


def man_docs():
    for page in MAN_PAGES + later_documents("man"):
        found = glob.glob(f"/usr/share/man/{page}.[0-9].gz")
        if not found:
            continue
        source = gzip.open(found[0], "rt", encoding="utf-8", errors="replace").read()
        text = subprocess.run(["groff", "-man", "-t", "-Tutf8", "-P-cbou", "-rLL=20000n"],
                              input=source.encode(), capture_output=True).stdout
        paragraphs = []
        for line in text.decode("utf-8", "replace").split("\n"):
            # Filled text sits at the body's indent (7) or a tagged paragraph's (14); examples
            # are set further in and unfilled.
            indent = len(line) - len(line.lstrip(" "))
            if indent in (7, 14) and len(line) > 80:
                paragraphs.append(prose([line.lstrip(" •")]))
        yield os.path.basename(page), paragraphs


def unpacked_deb(debs, package):
    """The root of `package` unpacked from its .deb, fetched with apt-get download."""
    root = os.path.join(debs, package)
    if not os.path.isdir(root):
        os.makedirs(debs, exist_ok=True)
        subprocess.run(["apt-get", "download", package], cwd=debs, check=True,
                       stdout=subprocess.DEVNULL)
        deb = sorted(glob.glob(os.path.join(debs, package + "_*.deb")))[-1]
        subprocess.run(["dpkg-deb", "-x", deb, root + ".tmp"], check=True)
        os.rename(root + ".tmp", root)
    return root


class _RData:
    """Just enough of R's serialisation to read the character vectors of a data package."""

    def __init__(self, data):
        self.data, self.at, self.refs = data, 0, []

    def int(self):
        value = struct.unpack(">i", self.data[self.at:self.at + 4])[0]
        self.at += 4
        return value

    def item(self):
        flags = self.int()
        kind, has_attr, has_tag = flags & 0xFF, flags & (1 << 9), flags & (1 << 10)
        if kind in (254, 242, 253, 252, 251, 250):
            return None
        if kind == 255:
            index = flags >> 8 or self.int()
            return self.refs[index - 1]
        if kind == 1:
            name = self.item()
            self.refs.append(name)
            return name
        if kind == 9:
            n = self.int()
            if n < 0:
                return None
            text = self.data[self.at:self.at + n].decode("utf-8", "replace")
            self.at += n
            return text
        if kind == 2:
            attr = self.item() if has_attr else None
            tag = self.item() if has_tag else None
            head, rest = self.item(), self.item()
            return [(tag, head)] + (rest or [])
        if kind in (16, 19):
            value = [self.item() for _ in range(self.int())]
        elif kind in (10, 13):
            n = self.int()
            value = list(struct.unpack(f">{n}i", self.data[self.at:self.at + 4 * n]))
            self.at += 4 * n
        else:
            raise ValueError(f"R type {kind} not read")
        if has_attr:
            attributes = dict(self.item())
            if "names" in attributes:
                return dict(zip(attributes["names"], value))
        return value


def _unserialize(data):
    reader = _RData(data)
    reader.at = 2
    version = reader.int()
    reader.int(), reader.int()
    if version == 3:
        encoding_length = reader.int()
        reader.at += encoding_length
    return reader.item()


def _blob(data):
    if data[:2] == b"\x1f\x8b":
        return gzip.decompress(data)
    kind = data[4:5]
    if kind == b"Z":
        return lzma.decompress(data[5:])
    if kind == b"2":
        return bz2.decompress(data[5:])
    if kind == b"0":
        return data[5:]
    return zlib.decompress(data[4:])


def read_r_lazyload(base):
    with open(base + ".rdx", "rb") as f:
        index = _unserialize(_blob(f.read()))
    with open(base + ".rdb", "rb") as f:
        db = f.read()
    for name, (offset, length) in sorted(index["variables"].items()):
        yield name, _unserialize(_blob(db[offset:offset + length]))


SOURCES = {"perl": lambda debs: perl_docs(), "info": lambda debs: info_docs(),
           "austen": austen_docs, "devil": lambda debs: devil_docs(),
           "gcide": lambda debs: gcide_docs(), "quotes": lambda debs: quotes_docs(),
           "fortune": lambda debs: fortune_docs(), "foldoc": lambda debs: foldoc_docs(),
           "man": lambda debs: man_docs(), "moby": moby_docs, "anarchism": anarchism_docs,
           "reuters": reuters_docs}


def capped(paragraphs, cap):
    kept, words = [], 0
    for words_of in paragraphs:
        if words_of is None:
            continue
        if cap and words >= cap:
            break
        kept.append(words_of)
        words += len(words_of)
    return kept, words


def beyond(paragraphs, cap):
    """The paragraphs after those that capped() keeps."""
    taken = len(capped(paragraphs, cap)[0])
    return [words_of for words_of in paragraphs if words_of is not None][taken:]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("--part", default="all", choices=["tune", "held", "all"])
    parser.add_argument("--files")
    parser.add_argument("--sources", help="a comma-separated list of sources (default: all)")
    parser.add_argument("--round", type=int, choices=range(1, max(LATER_ROUNDS) + 1),
                        help="only the documents of this round (default: all)")
    parser.add_argument("--rest", action="store_true",
                        help="instead, a document `rest` a source: the text that no document takes")
    args = parser.parse_args()
    debs = os.path.join(os.path.dirname(os.path.abspath(args.out)), "debs")
    rows = []

    def write(source, kind, doc, part, paragraphs, cap):
        kept, words = capped(paragraphs, cap)
        if not kept:
            return
        name = re.sub(r"[^A-Za-z0-9+_]", "_", doc)
        os.makedirs(os.path.join(args.out, source), exist_ok=True)
        with open(os.path.join(args.out, source, name + ".txt"), "w", encoding="utf-8") as f:
            f.write("".join(" ".join(p) + "\n" for p in kept))
        rows.append((source, kind, name, part, words))

    if args.files:
        with open(args.files, encoding="utf-8") as f:
            for row in f:
                row = row.rstrip("\n")
                if not row:
                    continue
                source, path = row.split("\t") if "\t" in row else ("files", row)
                with open(path, encoding="utf-8", errors="replace") as text:
                    paragraphs = [prose(block) for block in blocks(text.read())]
                doc = os.path.splitext(os.path.basename(path))[0]
                write(re.sub(r"[^a-z0-9]", "_", source.lower()), "files", doc, "files",
                      paragraphs, 0)
    else:
        chosen = args.sources.split(",") if args.sources else list(SOURCES)
        unknown = [source for source in chosen if source not in SOURCES]
        if unknown:
            parser.error(f"no source {', '.join(unknown)}: the sources are {', '.join(SOURCES)}")
        for source, docs in SOURCES.items():
            if source not in chosen:
                continue
            rest = []
            for doc, paragraphs in docs(debs):
                paragraphs = list(paragraphs)
                # A document, then what follows it in each later round that reads on.
                takes = [(doc, paragraphs, CAPS[source])]
                later = [(f"_r{number}", caps) for number, (_, caps) in LATER_ROUNDS.items()]
                for suffix, caps in [("_more", MORE), ("_r5", FIFTH)] + later:
                    if source in caps:
                        takes.append((doc + suffix, beyond(*takes[-1][1:]), caps[source]))
                if args.rest:
                    rest += beyond(*takes[-1][1:])
                    continue
                for name, text, cap in takes:
                    part = part_of(source, name)
                    if args.round and round_of(source, name) != args.round:
                        continue
                    if args.part in ("all", part):
                        write(source, KINDS[source], name, part, text, cap)
            if args.rest:
                write(source, KINDS[source], "rest", "rest", rest, 0)
    with open(os.path.join(args.out, "index.tsv"), "w", encoding="utf-8") as f:
        f.write("source\tkind\tdoc\tpart\twords\n")
        for row in rows:
            f.write("\t".join(map(str, row)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
