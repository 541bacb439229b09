/*
 * Sends real files through a reader, the line filter and a writer, and compares the bytes that
 * arrive. The fixture keeps one filter and one pipeline over several files, as a run does: Convert
 * starts a new run with a new filter, and ConvertNext adds a file to it. Tests that need their own
 * chunk size or a failing file build the reader, writer and converter themselves. The pump just
 * counts its calls, which shows how many chunks went through.
 */
#include "run/FilterConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"
#include "conversion/LineFilterCases.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/Pipeline.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace {

class CountingPump : public ChunkPump {
public:
    void PumpOneMessage() override { ++calls; }
    int calls = 0;
};

// Meant for text with bare LF: "a\n" becomes "a\r\n". A CR that is already there would be doubled.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// One run's filter and line buffer over any number of files in one folder.
class FilterConversionTest : public testing::Test {
protected:
    std::string Convert(const std::string& inputBytes,
                        const ConversionOptions& options = ConversionOptions{}) {
        // Replaces the filter, and with it any join left waiting by an earlier file. ConvertNext
        // uses the filter unchecked, so a Convert has to come first.
        filter_.emplace(options, words_);
        return ConvertNext(inputBytes);
    }

    // The next file of the same run: same filter.
    std::string ConvertNext(const std::string& inputBytes) {
        // The counter gives each file its own name, so files of one run do not overwrite each
        // other.
        const std::string name = "in" + std::to_string(++files_) + ".txt";
        TextReader input;
        TextWriter output;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(input.Open(dir_.Write(name, inputBytes)));
        EXPECT_TRUE(output.Open(dir_ / (name + ".out")));
        FilterConverter converter(*filter_);
        pipeline_.Run(input, &output, converter, pump_);
        // Closed before reading back, so that bytes still held by the writer are in the file.
        output.Close();
        return ReadBytes(dir_ / (name + ".out"));
    }

    TempDir dir_;
    ExceptionWordSet words_;
    std::optional<LineFilter> filter_;
    Pipeline pipeline_;
    CountingPump pump_;
    int files_ = 0;
};

// Every case of the filter's table, through real CR LF files.
TEST_F(FilterConversionTest, FilterCasesThroughFiles) {
    for (const FilterCase& c : kFilterCases) {
        // These cases mark a change of file among their lines. Here all lines are put into a
        // single input, so they cannot be shown and are passed over.
        if (std::find(c.lines.begin(), c.lines.end(), kNextFile) != c.lines.end()) {
            continue;
        }
        SCOPED_TRACE(c.name);
        // The word set outlives the case, so words of the last one would change this one's joins.
        words_.Clear();
        for (const auto& word : c.words) {
            words_.Add(word);
        }
        std::string input;
        for (const auto& line : c.lines) {
            input += WithCrLf(line);
        }
        EXPECT_EQ(Convert(input, c.options), WithCrLf(c.expected));
    }
}

TEST_F(FilterConversionTest, LongLineArrivesInPiecesOf5119) {
    EXPECT_EQ(Convert(std::string(6000, 'a')),
              std::string(5119, 'a') + "\r\n" + std::string(881, 'a') + "\r\n");
}

TEST_F(FilterConversionTest, LineOf5119GivesAnExtraEmptyLine) {
    // The first read is full before it reaches the CR LF, which the next read returns as a line of
    // its own.
    EXPECT_EQ(Convert(std::string(5119, 'a') + "\r\nb\r\n"),
              std::string(5119, 'a') + "\r\n\r\nb\r\n");
}

// The longest line that fits into one read together with its line end.
TEST_F(FilterConversionTest, LineOf5118IsOneLine) {
    EXPECT_EQ(Convert(std::string(5118, 'a') + "\r\n"), std::string(5118, 'a') + "\r\n");
}

TEST_F(FilterConversionTest, EmptyInputGivesEmptyOutput) {
    EXPECT_EQ(Convert(""), "");
    // No chunk was read, so there was nothing to pump for.
    EXPECT_EQ(pump_.calls, 0);
}

TEST_F(FilterConversionTest, CtrlZEndsTheInput) {
    EXPECT_EQ(Convert("one\r\ntwo\x1a"
                      "three\r\n"),
              "one\r\ntwo\r\n");
}

TEST_F(FilterConversionTest, LoneCrIsCopied) {
    // A CR without LF is data even at the very end: the last line is "c\r" and gets a CR LF of its
    // own.
    EXPECT_EQ(Convert("a\rb\r\nc\r"), "a\rb\r\nc\r\n");
}

TEST_F(FilterConversionTest, BareLfBecomesCrLf) {
    EXPECT_EQ(Convert("a\nb\n"), "a\r\nb\r\n");
}

// Lines that fill every chunk exactly: one pump a chunk.
TEST_F(FilterConversionTest, PumpsOncePerChunk) {
    // Each line is 11 bytes with its CR LF, so a chunk of 110 bytes holds ten lines and the 1100
    // bytes make ten chunks. No line crosses a border, which keeps the count exact.
    std::string input;
    for (int i = 0; i < 100; ++i)
        input += "123456789\r\n";
    filter_.emplace(ConversionOptions{}, words_);
    TextReader reader;
    TextWriter writer;
    ASSERT_TRUE(reader.Open(dir_.Write("lines.txt", input)));
    ASSERT_TRUE(writer.Open(dir_ / "lines.out"));
    FilterConverter converter(*filter_);
    Pipeline({110, 2, Pipeline::Writing::OwnThread}).Run(reader, &writer, converter, pump_);
    writer.Close();
    EXPECT_EQ(ReadBytes(dir_ / "lines.out"), input);
    EXPECT_EQ(pump_.calls, 10);
}

TEST_F(FilterConversionTest, NextFileStartsWithoutJoin) {
    EXPECT_EQ(Convert("a\r\nend-\r\n"), "a\r\nend");
    // The first file ended with a join still open. Were it carried over, "first" would be split
    // from its line.
    EXPECT_EQ(ConvertNext("first line\r\n"), "first line\r\n");
}

TEST_F(FilterConversionTest, WriteErrorPropagates) {
    filter_.emplace(ConversionOptions{}, words_);
    TextReader input;
    TextWriter output;
    ASSERT_TRUE(input.Open(dir_.Write("big.txt", std::string(200'000, 'a'))));
    // This device can be opened, but every write to it fails for lack of space, so the error
    // arises inside Run and not at Open.
    ASSERT_TRUE(output.Open("/dev/full"));
    FilterConverter converter(*filter_);
    EXPECT_THROW(pipeline_.Run(input, &output, converter, pump_), std::system_error);
}

TEST_F(FilterConversionTest, ReadErrorPropagates) {
    filter_.emplace(ConversionOptions{}, words_);
    TextReader input;
    TextWriter output;
    // The process's own memory file opens but fails every read at offset 0.
    ASSERT_TRUE(input.Open("/proc/self/mem"));
    ASSERT_TRUE(output.Open(dir_ / "out.txt"));
    FilterConverter converter(*filter_);
    // A failed read must not pass for the end of the input, which would give a short output and no
    // error.
    EXPECT_THROW(pipeline_.Run(input, &output, converter, pump_), std::system_error);
}

}  // namespace
