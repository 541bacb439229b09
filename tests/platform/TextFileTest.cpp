/*
 * Tests the text-mode reader and writer on real files, pipes and device files. The reading tables
 * run each row through two paths, ReadLine and raw blocks cut by SplitRead, and expect the same
 * pieces from both. Where the input grows to the size of the buffer, a byte-wise reference
 * computes the expectation instead of a literal. The writing tests close the writer before they
 * read the file back, since buffered output may reach the file only then. The rest covers opening,
 * errors and adopted descriptors, with failures provoked through /dev/full and /proc/self/mem.
 */
#include "platform/TextFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<std::string>;

// Every line that ReadLine hands out with the limit `n`, until it returns 0.
Lines ReadAll(const std::string& path, std::size_t n) {
    TextReader reader;
    EXPECT_TRUE(reader.Open(path));
    // One byte more than the limit, so that looking at buffer[got] stays inside the vector even if
    // ReadLine wrongly returned n. The '#' fill makes a missing terminator show.
    std::vector<char> buffer(n + 1, '#');
    Lines lines;
    // A read gives at most n - 1 bytes, which leaves room for the NUL. Zero can only mean the end,
    // because an empty line still carries its '\n'.
    while (const std::size_t got = reader.ReadLine(buffer.data(), n)) {
        EXPECT_LT(got, n);
        EXPECT_EQ(buffer[got], '\0');
        // Built from the returned length, so a NUL byte inside a line does not cut it short.
        lines.emplace_back(buffer.data(), got);
    }
    EXPECT_TRUE(reader.AtEnd());
    return lines;
}

// The same reads split from memory: the file's raw bytes in blocks of `block`, then SplitRead.
Lines SplitAll(const std::string& path, std::size_t n, std::size_t block) {
    TextReader reader;
    EXPECT_TRUE(reader.Open(path));
    std::string raw;
    std::vector<char> chunk(block);
    // ReadBlock leaves CR LF pairs as they are but stops before a Ctrl-Z, so `raw` ends up with
    // the untranslated bytes of the text.
    while (const std::size_t got = reader.ReadBlock(chunk.data(), block))
        raw.append(chunk.data(), got);
    EXPECT_TRUE(reader.AtEnd());
    std::vector<char> buffer(n + 1, '#');
    Lines lines;
    const char* bytes = raw.data();
    // SplitRead moves `bytes` past what it consumed, which is one more than `got` when a CR LF
    // pair became a single LF. The pointer must therefore not be advanced here as well.
    while (const std::size_t got =
               TextReader::SplitRead(bytes, raw.data() + raw.size(), buffer.data(), n)) {
        EXPECT_EQ(buffer[got], '\0');
        lines.emplace_back(buffer.data(), got);
    }
    EXPECT_EQ(bytes, raw.data() + raw.size());
    return lines;
}

// The text-mode conventions one byte at a time, as a yardstick for the buffered reader.
Lines ReferenceLines(const std::string& bytes, std::size_t n) {
    // First pass: stop at Ctrl-Z (0x1A) and drop a CR only if an LF directly follows it. In
    // "a\r\r\n" the first CR is followed by another CR and stays, the second goes, which leaves
    // "a\r\n".
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0x1A; ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    // Second pass: cut after each LF, or as soon as a piece has n - 1 bytes. The limit counts
    // translated bytes, so the CRs have to be gone before this starts: with n = 4, "ab\r\nx" gives
    // "ab\n" and "x".
    Lines lines;
    std::string line;
    for (char c : text) {
        line += c;
        // The exchange hands the finished piece over and leaves `line` empty for the next one.
        if (c == '\n' || line.size() == n - 1)
            lines.push_back(std::exchange(line, {}));
    }
    // Text that does not end at a cut leaves a last piece without a line end. Empty text adds
    // nothing, just as ReadLine returns zero at once for an empty file.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// `bytes` is the raw file, `n` the limit given to the reader with the terminating NUL included,
// and `expected` the pieces after translation.
struct ReadCase : NamedCase<ReadCase> {
    std::string bytes;
    std::size_t n;
    Lines expected;
};

class TextReaderCases : public testing::TestWithParam<ReadCase> {};

TEST_P(TextReaderCases, ReadsLinesInTextMode) {
    TempDir dir;
    const ReadCase& c = GetParam();
    EXPECT_EQ(ReadAll(dir.Write("in.txt", c.bytes), c.n), c.expected);
}

TEST_P(TextReaderCases, SplitsRawBlocksIntoTheSameReads) {
    TempDir dir;
    const ReadCase& c = GetParam();
    const std::string path = dir.Write("in.txt", c.bytes);
    // Blocks of one byte tear every CR LF pair apart, blocks of three tear some of them, and 100
    // takes each file of the table in one go.
    for (std::size_t block : {1, 3, 100}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(SplitAll(path, c.n, block), c.expected);
    }
}

using namespace std::string_literals;

// Rows with the limit 100 test translation alone, those with 4 and 2 the cutting too. In
// "abc\r\nd" with n = 4 the first three bytes fill a read, so the line end comes back as a "\n" of
// its own. The literals are broken after \x1A because a hex escape would swallow a following
// letter such as 'e' or 'a', and the rows with a NUL need the `s` suffix to keep their full
// length.
INSTANTIATE_TEST_SUITE_P(
    Conventions, TextReaderCases,
    testing::Values(ReadCase{"CrLfBecomesLf", "ab\r\ncd\r\n", 100, {"ab\n", "cd\n"}},
                    ReadCase{"LfStaysLf", "ab\ncd\n", 100, {"ab\n", "cd\n"}},
                    ReadCase{"LoneCrIsAByte", "a\rb\r\n", 100, {"a\rb\n"}},
                    ReadCase{"CrCrLf", "a\r\r\n", 100, {"a\r\n"}},
                    ReadCase{"LfCr", "a\n\rb", 100, {"a\n", "\rb"}},
                    ReadCase{"CrAtEndOfFile", "ab\r", 100, {"ab\r"}},
                    ReadCase{"CtrlZEndsTheFile",
                             "ab\r\ncd\x1A"
                             "ef\r\n",
                             100,
                             {"ab\n", "cd"}},
                    ReadCase{"CtrlZFirst",
                             "\x1A"
                             "abc\n",
                             100,
                             {}},
                    ReadCase{"CrBeforeCtrlZ", "ab\r\x1A\n", 100, {"ab\r"}},
                    ReadCase{"LastLineWithoutEnd", "ab\ncd", 100, {"ab\n", "cd"}},
                    ReadCase{"EmptyFile", "", 100, {}},
                    ReadCase{"EmptyLines", "\r\n\n\r\n", 100, {"\n", "\n", "\n"}},
                    ReadCase{"NulInsideALine", "a\0b\r\nc"s, 100, {"a\0b\n"s, "c"}},
                    ReadCase{"LongLineInPieces", "abcdefg\n", 4, {"abc", "def", "g\n"}},
                    ReadCase{"ExactlyNMinusOneThenLf", "abc\nd", 4, {"abc", "\n", "d"}},
                    ReadCase{"ExactlyNMinusOneThenCrLf", "abc\r\nd", 4, {"abc", "\n", "d"}},
                    ReadCase{"CrLfStraddlesTheLimit", "ab\r\nx", 4, {"ab\n", "x"}},
                    ReadCase{"LoneCrAtTheLimit", "ab\rcd", 4, {"ab\r", "cd"}},
                    ReadCase{"LimitOfTwo", "ab\r\n", 2, {"a", "b", "\n"}}),
    CaseName());

// The reader sees the file through a buffer of kBufferSize bytes; a CR that is the last byte
// of one buffer must still pair with an LF that starts the next.
struct BoundaryCase : NamedCase<BoundaryCase> {
    std::string bytes;
};

class TextReaderBufferBoundary : public testing::TestWithParam<BoundaryCase> {};

TEST_P(TextReaderBufferBoundary, MatchesByteWiseReading) {
    TempDir dir;
    const std::string path = dir.Write("in.txt", GetParam().bytes);
    // The last two limits are tied to the buffer size, so that a single read may have to carry on
    // across a refill in the middle of a line.
    for (std::size_t n :
         {std::size_t{5120}, TextReader::kBufferSize, 3 * TextReader::kBufferSize}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReadAll(path, n), ReferenceLines(GetParam().bytes, n));
        EXPECT_EQ(SplitAll(path, n, TextReader::kBufferSize), ReferenceLines(GetParam().bytes, n));
    }
}

// A split that starts after a whole read in the middle of a line, as a block of a long line
// is cut, goes on with the same pieces.
TEST(TextReader, SplitGoesOnAfterAWholeRead) {
    const std::string raw = "abc\rdef\r\nghijk";
    char buffer[5];
    const char* bytes = raw.data();
    // Three bytes are a whole read for the limit 4, so the cut falls where a piece ends anyway.
    // The lone CR behind it then opens the next piece, and the CR LF after "f" counts as one byte:
    // "\rde", "f\n", "ghi", "jk".
    const char* const cut = bytes + 3;
    EXPECT_EQ(TextReader::SplitRead(bytes, cut, buffer, 4), 3u);
    // With nothing left before the cut the call returns zero and `bytes` stays there, ready for
    // the call with the longer range.
    EXPECT_EQ(TextReader::SplitRead(bytes, cut, buffer, 4), 0u);
    Lines rest;
    while (const std::size_t got = TextReader::SplitRead(bytes, raw.data() + raw.size(), buffer, 4))
        rest.emplace_back(buffer, got);
    EXPECT_EQ(rest, (Lines{"\rde", "f\n", "ghi", "jk"}));
}

// ReadLine may have fetched far more than the line it returned. ReadBlock must go on directly
// after "one\r\n", so that switching from lines to blocks loses and repeats nothing, and Ctrl-Z
// must end the text for it as well.
TEST(TextReader, ReadBlockTakesWhatReadLineLeftInItsBuffer) {
    TempDir dir;
    TextReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("in.txt",
                                      "one\r\ntwo\r\nthree\x1A"
                                      "four")));
    char line[16];
    ASSERT_EQ(reader.ReadLine(line, sizeof line), 4u);
    char block[64];
    const std::size_t got = reader.ReadBlock(block, sizeof block);
    EXPECT_EQ(std::string(block, got), "two\r\nthree");
    EXPECT_EQ(reader.ReadBlock(block, sizeof block), 0u);
    EXPECT_TRUE(reader.AtEnd());
}

const std::size_t kB = TextReader::kBufferSize;

// With kB - 1 letters in front, the CR sits at index kB - 1, the last byte of the first buffer,
// and whatever follows it has to come from a refill. With kB + 7 letters the Ctrl-Z lies beyond
// the first buffer.
INSTANTIATE_TEST_SUITE_P(
    Refill, TextReaderBufferBoundary,
    testing::Values(BoundaryCase{"CrLfSplitByRefill", std::string(kB - 1, 'a') + "\r\nnext\r\n"},
                    BoundaryCase{"LoneCrLastInBuffer", std::string(kB - 1, 'a') + "\rx\r\n"},
                    BoundaryCase{"CrLastInFileAtBoundary", std::string(kB - 1, 'a') + "\r"},
                    BoundaryCase{"CtrlZInSecondBuffer", std::string(kB + 7, 'a') + "\r\nb\x1A"
                                                                                   "c\r\n"},
                    BoundaryCase{"ShortLinesOverManyBuffers",
                                 [] {
                                     // The repeated text is 30 bytes long and mixes CR LF, a lone
                                     // CR and a bare LF, so that the refills may fall at different
                                     // places within it.
                                     std::string s;
                                     while (s.size() < 3 * kB)
                                         s += "line with a hyphen-\r\nand\rmore\n";
                                     return s;
                                 }()}),
    CaseName());

TEST(TextReader, KeepsAnsweringZeroAfterTheEnd) {
    TempDir dir;
    TextReader reader;
    ASSERT_TRUE(reader.Open(dir.Write("in.txt", "x\n")));
    char buffer[16];
    EXPECT_EQ(reader.ReadLine(buffer, sizeof buffer), 2u);
    // Having returned the last line is not yet the end. AtEnd turns true only after a read that
    // found nothing more.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(buffer, sizeof buffer), 0u);
    // A zero return still terminates the buffer, so a caller who looks only at the text sees an
    // empty string and not the line before.
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(buffer, sizeof buffer), 0u);
}

TEST(TextReader, OpenOfAMissingFileFails) {
    TempDir dir;
    TextReader reader;
    // Cleared first, so that the value checked below comes from this Open and not from an earlier
    // call.
    errno = 0;
    EXPECT_FALSE(reader.Open(dir / "missing.txt"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(reader.IsOpen());
}

// Opening and reading report failure differently: a refused Open returns false and leaves the
// reason in errno, while a failed read throws, since its zero return already means the end of the
// file.
TEST(TextReader, ReadErrorThrowsNamingTheFile) {
    TextReader reader;
    // Our own memory file opens for reading, but reading it from offset 0 fails.
    const std::string path = "/proc/self/mem";
    ASSERT_TRUE(reader.Open(path));
    char buffer[16];
    try {
        // Offset 0 in this file stands for address 0, which is not mapped, so the kernel answers
        // the read with EIO.
        reader.ReadLine(buffer, sizeof buffer);
        FAIL() << "no error raised";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::io_error);
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

// Each string in `writes` is one call of Write, and `expected` holds the raw bytes of the file
// after Close.
struct WriteCase : NamedCase<WriteCase> {
    std::vector<std::string> writes;
    std::string expected;
};

class TextWriterCases : public testing::TestWithParam<WriteCase> {};

TEST_P(TextWriterCases, WritesCrLfAndNothingMore) {
    TempDir dir;
    const std::string path = dir / "out.txt";
    TextWriter writer;
    ASSERT_TRUE(writer.Open(path));
    for (const std::string& bytes : GetParam().writes)
        writer.Write(bytes);
    writer.Close();
    EXPECT_EQ(ReadBytes(path), GetParam().expected);
}

// Each LF gets a CR whatever stands before it, so "a\r\n" becomes "a\r\r\n". In
// CrLfAcrossTheBuffer, kBufferSize - 1 letters leave room for one more byte: the CR would fit, but
// its LF would not, and the pair must still come out whole.
INSTANTIATE_TEST_SUITE_P(
    Conventions, TextWriterCases,
    testing::Values(WriteCase{"LfBecomesCrLf", {"a\nb\n"}, "a\r\nb\r\n"},
                    WriteCase{"NoLineEndAppended", {"no end"}, "no end"},
                    WriteCase{"OnlyLineEnds", {"\n\n"}, "\r\n\r\n"},
                    WriteCase{"CrIsCopied", {"a\r\n", "\r"}, "a\r\r\n\r"},
                    WriteCase{"NothingWritten", {}, ""},
                    WriteCase{"NulIsCopied", {"a\0b\n"s}, "a\0b\r\n"s},
                    WriteCase{"PiecesJoin", {"ab", "c\n", "", "d"}, "abc\r\nd"},
                    WriteCase{"CrLfAcrossTheBuffer",
                              {std::string(TextWriter::kBufferSize - 1, 'x') + "\ny\n"},
                              std::string(TextWriter::kBufferSize - 1, 'x') + "\r\ny\r\n"},
                    WriteCase{"RunLongerThanTheBuffer",
                              {std::string(2 * TextWriter::kBufferSize + 3, 'x') + "\n"},
                              std::string(2 * TextWriter::kBufferSize + 3, 'x') + "\r\n"}),
    CaseName());

// Raw writes keep their bytes, in order with translated ones, also when bigger than the buffer.
TEST(TextWriter, RawWritesAreNotTranslated) {
    TempDir dir;
    const std::string path = dir / "out.txt";
    const std::string big = std::string(TextWriter::kBufferSize + 5, 'x') + "\n";
    TextWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Write("a\n");
    // The length 4 counts 'b', LF, 'c' and CR. The LF must not gain a CR here.
    writer.WriteRaw("b\nc\r", 4);
    // This is larger than the buffer, so the seven bytes written before it must reach the file
    // first, or the order would be lost.
    writer.WriteRaw(big.data(), big.size());
    writer.Write("d\n");
    writer.Close();
    EXPECT_EQ(ReadBytes(path), "a\r\nb\nc\r" + big + "d\r\n");
}

TEST(TextWriter, FullDiskIsRaisedByALargeRawWrite) {
    TextWriter writer;
    ASSERT_TRUE(writer.Open("/dev/full"));
    // Twice the buffer size cannot wait in the buffer until Close, so the error has to come out of
    // WriteRaw itself.
    const std::string big(2 * TextWriter::kBufferSize, 'x');
    EXPECT_THROW(writer.WriteRaw(big.data(), big.size()), std::system_error);
}

TEST(TextWriter, OpenEmptiesAnExistingFile) {
    TempDir dir;
    // The old text is longer than the new, 14 bytes against 5, so a file that was not emptied
    // would show its leftovers.
    const std::string path = dir.Write("out.txt", "old contents\r\n");
    TextWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.Write("new\n");
    writer.Close();
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

TEST(TextWriter, OpeningAgainFinishesTheFirstFile) {
    TempDir dir;
    TextWriter writer;
    ASSERT_TRUE(writer.Open(dir / "first.txt"));
    writer.Write("one\n");
    // There is no Close before this, so Open itself has to write out and finish the first file.
    // Otherwise "one" would be lost or land in the second.
    ASSERT_TRUE(writer.Open(dir / "second.txt"));
    writer.Write("two\n");
    writer.Close();
    EXPECT_EQ(ReadBytes(dir / "first.txt"), "one\r\n");
    EXPECT_EQ(ReadBytes(dir / "second.txt"), "two\r\n");
}

TEST(TextWriter, OpenInAMissingFolderFails) {
    TempDir dir;
    TextWriter writer;
    errno = 0;
    // Open creates a file but not the folders above it.
    EXPECT_FALSE(writer.Open(dir / "no/such/out.txt"));
    EXPECT_EQ(errno, ENOENT);
}

// A pipe named like a file must not make the program wait for a peer that never comes.
TEST(TextFile, PipesAreRefusedWithoutWaiting) {
    TempDir dir;
    const std::string pipe = dir / "named.txt";
    // Opening a pipe normally blocks until the other end is opened too. Nothing opens it here, so
    // a blocking Open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    TextWriter writer;
    EXPECT_FALSE(writer.Open(pipe));
    TextReader reader;
    EXPECT_FALSE(reader.Open(pipe));
}

// A folder named like the word list must read as a missing file, not as a read error.
TEST(TextReader, FolderIsRefusedAtOpen) {
    TempDir dir;
    TextReader reader;
    errno = 0;
    // Linux lets a folder be opened for reading and fails only at the first read, so Open has to
    // look at the type itself to answer EISDIR.
    EXPECT_FALSE(reader.Open(dir.MakeDir("words.lst")));
    EXPECT_EQ(errno, EISDIR);
}

TEST(TextWriter, FullDiskIsRaisedByClose) {
    TextWriter writer;
    ASSERT_TRUE(writer.Open("/dev/full"));
    // One short line fits into the buffer, so Write succeeds and the full disk shows only when
    // Close writes the bytes out.
    writer.Write("a short line\n");
    try {
        writer.Close();
        FAIL() << "no error raised";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_space_on_device);
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos) << e.what();
    }
    // The writer counts as closed even when Close threw.
    EXPECT_FALSE(writer.IsOpen());
}

TEST(TextWriter, FullDiskIsRaisedByALargeWrite) {
    TextWriter writer;
    ASSERT_TRUE(writer.Open("/dev/full"));
    EXPECT_THROW(writer.Write(std::string(2 * TextWriter::kBufferSize, 'x')), std::system_error);
}

TEST(TextWriter, DestructorSwallowsTheFinalError) {
    // Without a Close the destructor writes the buffered line and meets the full disk. It has to
    // keep the error to itself, because an exception leaving a destructor ends the program.
    // Whoever needs to know must call Close.
    EXPECT_NO_THROW({
        TextWriter writer;
        ASSERT_TRUE(writer.Open("/dev/full"));
        writer.Write("lost\n");
    });
}

TEST(TextFile, WrittenLinesReadBack) {
    TempDir dir;
    const std::string path = dir / "round.txt";
    // The LF gains a CR on the way out and loses it on the way in, while a lone CR passes both
    // ways unchanged. A Ctrl-Z would not survive the trip, since the reader ends there.
    const Lines lines = {"first\n", "with\ra lone CR\n", "\n", "last without end"};
    TextWriter writer;
    ASSERT_TRUE(writer.Open(path));
    for (const std::string& line : lines)
        writer.Write(line);
    writer.Close();
    EXPECT_EQ(ReadAll(path, 5120), lines);
}

// Descriptors opened elsewhere (standard input and output, pipes) read and write in text mode
// like files, and their errors carry the name given for them.
TEST(TextFile, AdoptedDescriptorsWorkInTextMode) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    TextWriter writer;
    // Adopt hands the descriptor over: from here on the writer closes it, and the test closes
    // neither end itself.
    writer.Adopt(ends[1], "the pipe");
    writer.Write(
        "one\ntwo\x1a"
        "hidden\n");
    // The writer must be closed before the reader starts. Until then the line may still sit in its
    // buffer, and this one thread would wait on an empty pipe.
    writer.Close();
    TextReader reader;
    reader.Adopt(ends[0], "the pipe");
    char buffer[16];
    Lines lines;
    while (const std::size_t got = reader.ReadLine(buffer, sizeof buffer))
        lines.emplace_back(buffer, got);
    EXPECT_EQ(lines, (Lines{"one\n", "two"}));
    reader.Close();
    // F_GETFD fails on a descriptor that is not open, so -1 shows that Close also closed the
    // adopted one.
    EXPECT_EQ(::fcntl(ends[0], F_GETFD), -1) << "Close leaves the descriptor open";
}

TEST(TextWriter, AdoptedDescriptorErrorNamesIt) {
    TextWriter writer;
    writer.Adopt(::open("/dev/full", O_WRONLY | O_CLOEXEC), "standard output");
    writer.Write("lost\n");
    try {
        writer.Close();
        FAIL() << "no error raised";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_space_on_device);
        // Position 0 means that the message starts with the action and the name given to Adopt, as
        // there is no path to report.
        EXPECT_EQ(std::string(e.what()).find("writing standard output"), 0u) << e.what();
    }
}

}  // namespace
