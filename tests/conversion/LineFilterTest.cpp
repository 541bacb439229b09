/*
 * Feeds text to a LineFilter line by line in a writable buffer and compares the bytes it hands
 * back. The table cases run through LineFilterRun, which owns the buffer, the exception words and
 * the filter, so a join left pending by one line carries over to the next until StartFile is
 * called. The static trimming and collapsing helpers are tested apart, on strings they change in
 * place.
 */
#include "conversion/LineFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilterCases.h"
#include "support/NamedCase.h"

namespace {

// The run's one line buffer, as the run uses it: every line is copied in, NUL-terminated.
class LineFilterRun {
public:
    // words_ is still empty when filter_ is constructed on it; the words are added here, before
    // StartFile and the first line.
    LineFilterRun(const ConversionOptions& options, const std::vector<std::string>& words)
        : filter_(options, words_) {
        for (const auto& word : words) {
            words_.Add(word);
        }
        filter_.StartFile();
    }

    // The line must be shorter than kBufferSize, to leave room for the terminator.
    std::string Filter(const std::string& line) {
        std::memcpy(buffer_.data(), line.data(), line.size());
        buffer_[line.size()] = '\0';
        const std::string_view out = filter_.FilterLine(buffer_.data());
        EXPECT_GE(out.data(), buffer_.data());
        // The result may be one byte longer than the line: "abc" without a line end can come back
        // as "abc\n", whose last byte takes the terminator's place.
        EXPECT_LE(out.data() + out.size(), buffer_.data() + line.size() + 1);
        // Copied, because the view points into buffer_, which the next line overwrites.
        return std::string(out);
    }

    LineFilter& filter() { return filter_; }

private:
    // Declared before filter_, so that the set exists when the filter is constructed on it and
    // outlives it.
    ExceptionWordSet words_;
    LineFilter filter_;
    std::array<char, LineFilter::kBufferSize> buffer_{};
};

class LineFilterCase : public testing::TestWithParam<FilterCase> {};

TEST_P(LineFilterCase, GivesExpectedBytes) {
    const FilterCase& c = GetParam();
    LineFilterRun run(c.options, c.words);
    std::string output;
    for (const auto& line : c.lines) {
        // The marker is compared by value and not filtered; the output of all files is collected
        // in one string.
        if (line == kNextFile) {
            run.filter().StartFile();
        } else {
            output += run.Filter(line);
        }
    }
    EXPECT_EQ(output, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LineFilterCase, testing::ValuesIn(kFilterCases), CaseName());

TEST(LineFilter, JoinPendingFollowsTheLastLine) {
    LineFilterRun run(KeepBlanks(), {});
    EXPECT_FALSE(run.filter().JoinPending());
    run.Filter("a hy-\n");
    EXPECT_TRUE(run.filter().JoinPending());
    run.Filter("phen b\n");
    EXPECT_FALSE(run.filter().JoinPending());
    run.Filter("dash--\n");
    EXPECT_FALSE(run.filter().JoinPending());
    run.Filter("again-\n");
    run.filter().StartFile();
    EXPECT_FALSE(run.filter().JoinPending());
}

TEST(LineFilter, LongestLineWritesNothingPastItsTerminator) {
    ExceptionWordSet words;
    LineFilter filter(KeepBlanks(), words);
    std::array<char, LineFilter::kBufferSize> buffer;
    // The filler shows stray writes: the added line end may replace the terminator at index
    // length, but everything from length + 1 on must still be '#'.
    buffer.fill('#');
    const std::size_t length = LineFilter::kReadSize - 1;
    std::fill_n(buffer.begin(), length, 'a');
    buffer[length] = '\0';

    const std::string_view out = filter.FilterLine(buffer.data());

    EXPECT_EQ(out, std::string(length, 'a') + "\n");
    EXPECT_TRUE(
        std::all_of(buffer.begin() + length + 1, buffer.end(), [](char c) { return c == '#'; }));
}

// Reads never give a line end before the last byte; given one, the text still ends there,
// after trimming has looked only at the end of the whole line.
TEST(LineFilter, InnerLineEndCutsTheText) {
    LineFilterRun run(KeepBlanks(), {});
    EXPECT_EQ(run.Filter("ab  \ncd-  \n"), "ab  \n");
    // The hyphen of "cd-" lies behind the cut, so it asks for no join.
    EXPECT_FALSE(run.filter().JoinPending());
}

struct TrimCase : NamedCase<TrimCase> {
    std::string line;
    std::string kept;
};

class TrimTrailingBlanksCase : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTrailingBlanksCase, TrimsAndTerminates) {
    const TrimCase& c = GetParam();
    // The terminator is made part of the string, so the last check covers it: "abc\n" gives length
    // 3 and leaves two NUL bytes.
    std::string buffer = c.line + '\0';
    const std::size_t length = LineFilter::TrimTrailingBlanks(buffer.data(), c.line.size());
    EXPECT_EQ(buffer.substr(0, length), c.kept);
    // Every removed byte became the terminator.
    EXPECT_EQ(buffer.substr(length), std::string(buffer.size() - length, '\0'));
}

// At least the first byte of a non-empty line is kept, even when it is a blank: "\t  \n" becomes
// "\t", and "\n" stays.
INSTANTIATE_TEST_SUITE_P(
    Table, TrimTrailingBlanksCase,
    testing::Values(TrimCase{"Nothing", "", ""}, TrimCase{"LineEnd", "abc\n", "abc"},
                    TrimCase{"EveryBlankKind", "a\t\n\v\f\r \n", "a"},
                    TrimCase{"InnerBlanksStay", "a b\tc  \n", "a b\tc"},
                    TrimCase{"LoneLineEndStays", "\n", "\n"},
                    TrimCase{"BlanksKeepFirstByte", "\t  \n", "\t"},
                    TrimCase{"NoBlank", "abc", "abc"},
                    TrimCase{"HighBytesStay", "\x82\x88\xa0\x85", "\x82\x88\xa0\x85"}),
    CaseName());

struct CollapseCase : NamedCase<CollapseCase> {
    std::string part;
    std::string collapsed;
};

class CollapseSpaceRunsCase : public testing::TestWithParam<CollapseCase> {};

TEST_P(CollapseSpaceRunsCase, CollapsesInPlace) {
    const CollapseCase& c = GetParam();
    std::string buffer = c.part;
    const std::size_t length = LineFilter::CollapseSpaceRuns(buffer.data(), buffer.size());
    EXPECT_EQ(buffer.substr(0, length), c.collapsed);
}

// In "abcdefg  x" the run covers indexes 7 and 8, across the edge of the first eight bytes; in
// "abcdefgh  x" it starts right behind that edge.
INSTANTIATE_TEST_SUITE_P(
    Table, CollapseSpaceRunsCase,
    testing::Values(
        CollapseCase{"Empty", "", ""}, CollapseCase{"OneSpace", " ", " "},
        CollapseCase{"OnlySpaces", "     ", " "}, CollapseCase{"Runs", "a  b   c    d", "a b c d"},
        CollapseCase{"RunsAtBothEnds", "  a  ", " a "},
        CollapseCase{"TabEndsARun", "a \t b", "a \t b"},
        CollapseCase{"TabsStay", "a\t\tb", "a\t\tb"}, CollapseCase{"NothingToDo", "a b c", "a b c"},
        CollapseCase{"LongWithoutRun", "abc def ghi jkl mno pqr", "abc def ghi jkl mno pqr"},
        CollapseCase{"RunAcrossEighthByte", "abcdefg  x", "abcdefg x"},
        CollapseCase{"RunAfterEighthByte", "abcdefgh  x", "abcdefgh x"},
        CollapseCase{"RunFarIn", "abc def ghi jklmn   o p", "abc def ghi jklmn o p"},
        CollapseCase{"RunAtTheEnd", "abc def ghi  ", "abc def ghi "}),
    CaseName());

}  // namespace
