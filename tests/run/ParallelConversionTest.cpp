// The conversion in chunks on several workers against the plain one, line by line, on texts
// made to put every kind of line end, long line and hyphen at the edges of small chunks.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "run/FilterConverter.h"
#include "support/FaultyFileSystem.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

// Run needs a ChunkPump to call; this one has no window or message queue behind it, so a pump
// during a run changes nothing but the count.
class CountingPump : public ChunkPump {
public:
    void PumpOneMessage() override { ++calls; }
    int calls = 0;
};

// The oracle: one line read, filtered and written at a time.
std::string ConvertLineByLine(const std::string& inputPath, const std::string& outputPath,
                              const LineFilter& prototype) {
    // Works on a copy, so the caller's filter keeps its state and can serve both conversions.
    // StartFile then clears what the prototype may carry from an earlier line.
    LineFilter filter(prototype);
    filter.StartFile();
    TextReader input;
    TextWriter output;
    // EXPECT rather than ASSERT: gtest's fatal assertions return without a value and so do not
    // compile in a function that returns a string.
    EXPECT_TRUE(input.Open(inputPath));
    EXPECT_TRUE(output.Open(outputPath));
    std::vector<char> line(LineFilter::kBufferSize);
    // A length of 0 ends the file. The read limit is kReadSize while the buffer holds kBufferSize,
    // and a line longer than the limit comes in several reads, each filtered as a piece of its
    // own.
    while (input.ReadLine(line.data(), LineFilter::kReadSize) != 0) {
        // The filtered bytes are written out before the next ReadLine reuses the buffer the filter
        // was given.
        const std::string_view bytes = filter.FilterLine(line.data());
        output.Write(bytes.data(), bytes.size());
    }
    output.Close();
    return ReadBytes(outputPath);
}

// Where two outputs first differ (npos when they are equal), rather than both in full.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    // With both ends given, mismatch stops at the shorter string, so a missing tail counts as a
    // difference: "abc" against "abcd" gives 3, "abc" against "abd" gives 2, and only equal
    // strings give npos.
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ia == a.end() && ib == b.end() ? std::string::npos
                                          : static_cast<std::size_t>(ia - a.begin());
}

// Random lines from pieces that matter to the reader and the filter.
std::string MakeText(std::uint32_t seed, std::size_t size) {
    // CR LF stands here three times among 19 pieces, so it is drawn more often than the rest. The
    // NUL piece needs the s suffix: as a plain literal it would become an empty string.
    static const std::vector<std::string> kPieces = {
        "word ", "hyph-", "socio-", "  ",      "\t",     "--",       "\r\n",  "\r\n",  "\r\n", "\n",
        "\r",    "\0"s,   "a-\r\n", "x -\r\n", "  lead", "\x82\xa0", " \r\n", "-\r\n", "-"};
    // The seed fixes the sequence of draws, so a build makes the same text on each run and a
    // failing input can be had again by its seed.
    std::mt19937 random(seed);
    std::string text;
    // The size is a lower bound: the last piece is added whole, so a long line can carry the text
    // up to 12,001 bytes past it.
    while (text.size() < size) {
        const auto pick = static_cast<std::uint32_t>(random() % 100);
        // About 2 draws in 100 give a long line: 0 ends it in CR LF, 1 in a lone CR. The piece
        // before may have no line end, in which case the long run continues that line.
        if (pick < 2) {
            // Lines about the read size, ending in CR LF, a lone CR or nothing.
            static const std::size_t kLengths[] = {5117, 5118, 5119, 5120, 6000, 10238, 12000};
            text += std::string(kLengths[random() % 7], 'a' + static_cast<char>(random() % 3));
            text += pick == 0 ? "\r\n" : "\r";
        } else {
            text += kPieces[random() % kPieces.size()];
        }
    }
    return text;
}

// The bytes are a std::string because some inputs hold NULs; the name only labels failures.
struct Input {
    const char* name;
    std::string bytes;
};

std::vector<Input> Inputs() {
    std::vector<Input> inputs = {
        {"Empty", ""},
        {"OneLineWithoutEnd", "no end-"},
        {"EveryLineHyphenated",
         [] {
             std::string s;
             // Yields 100 "hyph-" and 200 "a b-" lines, 1,900 bytes in all. With each line ending
             // in a hyphen, every chunk edge depends on what the line before it left pending.
             for (int i = 0; i < 300; ++i)
                 s += i % 3 ? "a b-\r\n" : "hyph-\r\n";
             return s;
         }()},
        {"CtrlZInTheMiddle", MakeText(7, 20'000) + "\x1A" + MakeText(8, 5'000)},
        {"CrLfAroundTheReadSize", std::string(5118, 'a') + "\r\n" + std::string(5119, 'b') +
                                      "\r\n" + std::string(5120, 'c') + "\r\r\n" +
                                      std::string(5119, 'd') + "\r" + std::string(10238, 'e')},
        {"NoLineEndAtAll", std::string(30'000, 'x') + "-"},
        {"LfLineEnds",
         "Plain prose with LF ends,\nhyphen-\nated  twice, and\n  indented\n\n"
         "no blank at the end -\nlast line"},
        {"CrBeforeTheLineEnd", "cr\r\r\n\rleading cr\r\ninner\rcr\r\ntail cr\r"},
        {"BlanksOnly", " \r\n\t\r\n\r\n   \r\n\n\x0b\f\r\n  \n"},
        {"NulBytes", "ab\0cd\r\n\0\r\nhy\0phen-\r\nnext line\r\nend-\0\r\nx y\r\n"s},
        {"HyphenEnds", "a-\r\nb--\r\n-\r\nc -\r\nsocio-\r\neconomic one\r\n---\r\n- \r\nz\r\n"},
        {"LfLinesAroundTheReadSize", std::string(5117, 'a') + "\n" + std::string(5118, 'b') + "\n" +
                                         std::string(5119, 'c') + "\n" + std::string(5118, 'd') +
                                         "-\n" + std::string(5118, 'e') + " \n"},
    };
    // These four share a name, so the index in the failure trace tells them apart: seed 1 is #12
    // and seed 4 is #15. A new entry in the table above shifts these numbers.
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        inputs.push_back({"Random", MakeText(seed, 40'000)});
    return inputs;
}

// Three blank modes, each with and without collapsing, make six sets; the column 3 is handed to
// every mode.
std::vector<ConversionOptions> AllOptions() {
    std::vector<ConversionOptions> all;
    for (const LeadingBlankMode mode :
         {LeadingBlankMode::None, LeadingBlankMode::DeleteAll, LeadingBlankMode::DeleteUpToColumn})
        for (const bool collapse : {false, true})
            all.push_back({mode, 3, collapse});
    return all;
}

TEST(ParallelConversion, MatchesTheLineByLineConversion) {
    TempDir dir;
    const std::vector<Input> inputs = Inputs();
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        paths.push_back(dir.Write("in" + std::to_string(i), inputs[i].bytes));
    // Each input runs with an empty set and with words taken from the inputs' own line ends, so
    // hyphens are tried both with and without a matching exception.
    ExceptionWordSet noWords;
    ExceptionWordSet words;
    words.Add("hyph-");
    words.Add("b-");
    words.Add("socio-");

    using Shape = Pipeline::Shape;
    constexpr Pipeline::Writing kHere = Pipeline::Writing::Here;
    constexpr Pipeline::Writing kOwn = Pipeline::Writing::OwnThread;
    constexpr Pipeline::Reading kInTurn = Pipeline::Reading::InTurn;
    constexpr Pipeline::Reading kAtPlaces = Pipeline::Reading::AtPlaces;
    // Chunk size 1 parts every CR LF, 5119 and 5121 lie next to the long line lengths in the
    // inputs, and 1 << 20 exceeds every input, so the whole file fits in one chunk. In all, 14
    // shapes, 2 word sets, 6 option sets and 16 inputs make 2,688 comparisons.
    for (const Shape shape :
         {Shape{1, 0, kHere, kAtPlaces}, Shape{1, 0, kOwn, kInTurn}, Shape{1, 3, kOwn, kInTurn},
          Shape{1, 3, kHere, kAtPlaces}, Shape{7, 2, kHere, kInTurn}, Shape{7, 2, kHere, kAtPlaces},
          Shape{64, 3, kOwn, kInTurn}, Shape{64, 3, kOwn, kAtPlaces},
          Shape{5119, 2, kOwn, kAtPlaces}, Shape{5121, 1, kHere, kInTurn},
          Shape{5121, 1, kHere, kAtPlaces}, Shape{16'384, 8, kOwn, kInTurn},
          Shape{16'384, 8, kOwn, kAtPlaces}, Shape{1 << 20, 0, kHere, kAtPlaces}}) {
        // One pipeline serves all 192 conversions of its shape, so anything left over from one
        // file would show in the next.
        Pipeline pipeline(shape);
        for (const ExceptionWordSet* set : {&noWords, &words}) {
            for (const ConversionOptions& options : AllOptions()) {
                const LineFilter filter(options, *set);
                for (std::size_t i = 0; i < inputs.size(); ++i) {
                    SCOPED_TRACE(testing::Message()
                                 << inputs[i].name << " #" << i << ", chunk " << shape.chunkSize
                                 << ", workers " << shape.workers << ", own writer "
                                 << (shape.writing == kOwn) << ", at places "
                                 << (shape.reading == kAtPlaces) << ", mode "
                                 << static_cast<int>(options.leadingBlankMode) << ", collapse "
                                 << options.collapseSpaceRuns << ", words " << !set->IsEmpty());
                    TextReader input;
                    TextWriter output;
                    ASSERT_TRUE(input.Open(paths[i]));
                    ASSERT_TRUE(output.Open(dir / "out"));
                    CountingPump pump;
                    // The reference below is made from this same filter, which is const, so both
                    // conversions start from equal options and words.
                    FilterConverter converter(filter);
                    pipeline.Run(input, &output, converter, pump);
                    output.Close();
                    const std::string expected = ConvertLineByLine(paths[i], dir / "ref", filter);
                    const std::string got = ReadBytes(dir / "out");
                    // ASSERT ends the test at the first mismatch, and the message gives its offset
                    // with both sizes.
                    ASSERT_EQ(FirstDifference(got, expected), std::string::npos)
                        << "of " << got.size() << " bytes against " << expected.size();
                }
            }
        }
    }
}

// The state of the filter handed in does not leak into the file: it starts as after StartFile.
TEST(ParallelConversion, StartsEveryFileWithoutJoin) {
    TempDir dir;
    ExceptionWordSet words;
    LineFilter filter(ConversionOptions{}, words);
    char line[] = "end-\n";
    filter.FilterLine(line);
    // Without a pending join at this point the test would pass without proving anything.
    ASSERT_TRUE(filter.JoinPending());
    TextReader input;
    TextWriter output;
    ASSERT_TRUE(input.Open(dir.Write("in", "first line\r\n")));
    ASSERT_TRUE(output.Open(dir / "out"));
    CountingPump pump;
    FilterConverter converter(filter);
    Pipeline({64, 2, Pipeline::Writing::OwnThread}).Run(input, &output, converter, pump);
    output.Close();
    EXPECT_EQ(ReadBytes(dir / "out"), "first line\r\n");
}

// The 66-byte pair of lines is repeated 15,152 times, giving 1,000,032 bytes with a hyphen join in
// each pair. That is far more than the 200 KiB the disk tests allow, so the disk fills with much
// of the input still to come.
std::string LongText() {
    std::string text;
    while (text.size() < 1'000'000)
        text += "The quick brown fox jumps over the hyphen-\r\nated lazy dog again.\r\n";
    return text;
}

// A disk that fills part way: what was written is the start of the whole output, and the same
// conversion goes on working for the next file.
TEST(ParallelConversion, WriteErrorKeepsWhatWasWritten) {
    constexpr std::size_t kLimit = 200 * 1024;
    TempDir dir;
    const std::string inputPath = dir.Write("in", LongText());
    ExceptionWordSet words;
    const LineFilter filter(ConversionOptions{}, words);
    const std::string expected = ConvertLineByLine(inputPath, dir / "ref", filter);

    // Pipeline and converter stand outside the loop on purpose: the second round runs on the very
    // objects that the first round's error went through.
    Pipeline pipeline({4096, 4, Pipeline::Writing::OwnThread});
    FilterConverter converter(filter);
    CountingPump pump;
    for (const char* name : {"out1", "out2"}) {
        SCOPED_TRACE(name);
        // A new one each round, so the space starts full again. Declared before the reader and
        // writer, it is destroyed after them, and their closing still goes through it. The
        // reference output was written earlier and used none of the space.
        FaultyFileSystem fs;
        fs.spaceLeft = kLimit;
        TextReader input;
        TextWriter output;
        ASSERT_TRUE(input.Open(inputPath));
        ASSERT_TRUE(output.Open(dir / name));
        try {
            pipeline.Run(input, &output, converter, pump);
            // Reached only when Run returns normally, which would mean the full disk went
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& e) {
            EXPECT_EQ(e.code(), std::errc::no_space_on_device);
        }
        const std::string written = ReadBytes(dir / name);
        EXPECT_GT(written.size(), 0u);
        // An upper bound only, as the writer is still open when the file is read back.
        EXPECT_LE(written.size(), kLimit);
        EXPECT_EQ(written, expected.substr(0, written.size()));
    }
}

// A full disk, whoever writes: the error reaches the caller, what was written is the start of
// the whole conversion, and the same conversion then converts the next file whole.
TEST(ParallelConversion, FullDiskIsRaisedAndKeepsTheStartOfTheOutput) {
    struct Case {
        const char* name;
        bool devFull;           // the output is /dev/full, which takes no byte
        std::size_t spaceLeft;  // else the disk fills after this many bytes
    };
    TempDir dir;
    ExceptionWordSet words;
    const LineFilter filter(ConversionOptions{}, words);
    const std::string inputPath = dir.Write("in", LongText());
    const std::string expected = ConvertLineByLine(inputPath, dir / "ref", filter);
    for (const Case& c : {Case{"DevFull", true, 0}, Case{"FillsPartWay", false, 200 * 1024}}) {
        for (const Pipeline::Reading reading :
             {Pipeline::Reading::InTurn, Pipeline::Reading::AtPlaces}) {
            // Pairs each way of reading with a different way of writing, so two rounds cover both
            // readers and both writers.
            const Pipeline::Writing writing = reading == Pipeline::Reading::InTurn
                                                  ? Pipeline::Writing::OwnThread
                                                  : Pipeline::Writing::Here;
            SCOPED_TRACE(testing::Message()
                         << c.name << ", read "
                         << (reading == Pipeline::Reading::InTurn ? "in turn" : "at places"));
            Pipeline pipeline({4096, 4, writing, reading});
            FilterConverter converter(filter);
            CountingPump pump;
            {
                // The inner block ends the fault: after it the real file system is back, and the
                // last conversion has room for its whole output.
                FaultyFileSystem disk;
                // For /dev/full the space stays unlimited, so the error comes from the device
                // itself and not from the fake disk.
                if (!c.devFull)
                    disk.spaceLeft = c.spaceLeft;
                TextReader input;
                TextWriter output;
                ASSERT_TRUE(input.Open(inputPath));
                ASSERT_TRUE(output.Open(c.devFull ? "/dev/full" : dir / "part"));
                try {
                    pipeline.Run(input, &output, converter, pump);
                    ADD_FAILURE() << "no error";
                } catch (const std::system_error& e) {
                    EXPECT_EQ(e.code(), std::errc::no_space_on_device);
                }
            }
            // /dev/full is not read back: it yields zero bytes without end.
            if (!c.devFull) {
                const std::string written = ReadBytes(dir / "part");
                // Exact here, since the writer is gone by now and the fake disk cuts the last
                // write to what fits: with 1,000 bytes left, a write of 4,096 puts 1,000 and the
                // next one fails.
                EXPECT_EQ(written.size(), c.spaceLeft);
                EXPECT_EQ(written, expected.substr(0, written.size()));
            }
            TextReader input;
            TextWriter output;
            ASSERT_TRUE(input.Open(inputPath));
            ASSERT_TRUE(output.Open(dir / "whole"));
            // Uses the pipeline and converter that just failed; chunks or a join left from the
            // broken run would make this output differ.
            pipeline.Run(input, &output, converter, pump);
            output.Close();
            EXPECT_EQ(ReadBytes(dir / "whole"), expected);
        }
    }
}

TEST(ParallelConversion, ReadErrorIsRaised) {
    if (!Exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc";
    TempDir dir;
    ExceptionWordSet words;
    const LineFilter filter(ConversionOptions{}, words);
    TextReader input;
    TextWriter output;
    // The process's own memory file opens but fails every read at offset 0.
    ASSERT_TRUE(input.Open("/proc/self/mem"));
    ASSERT_TRUE(output.Open(dir / "out"));
    CountingPump pump;
    FilterConverter converter(filter);
    Pipeline pipeline({4096, 4, Pipeline::Writing::OwnThread});
    // Only the type is checked. The exception must come out of Run on the calling thread, since
    // one that escaped a worker thread would end the whole test program.
    EXPECT_THROW(pipeline.Run(input, &output, converter, pump), std::system_error);
}

}  // namespace
