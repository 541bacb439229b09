/*
 * Writes small tab-separated tables to a temporary folder, loads them as reviewed hyphen decisions
 * and checks what comes back. Malformed tables must be refused with the line at fault, while
 * well-formed ones are looked up first by file name and then by line number and the words on both
 * sides of the hyphen. A lookup made with Use::Apply leaves a mark that the final tally counts,
 * whereas Use::Look leaves none, so the tally test makes its lookups before it asks for the
 * outcome.
 */
#include "decide/PinnedDecisions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <system_error>
#include <vector>

#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using Action = HyphenDecision::Action;
using Use = PinnedFile::Use;

const std::string kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";

// Load takes a path, so the text goes through a real file inside the caller's folder.
PinnedDecisions LoadText(const TempDir& temp, const std::string& bytes) {
    return PinnedDecisions::Load(temp.Write("decisions.tsv", bytes));
}

// The base takes the first initializer of each entry, the name, and the members below take the
// rest in order, so reordering them would break the table.
struct MalformedCase : NamedCase<MalformedCase> {
    std::string bytes;
    std::uint64_t line;   // of the decisions file, in the message
    std::string message;  // a part of it
};

// clang-format off
const MalformedCase kMalformed[] = {
    {"EmptyFile", "", 1, "empty"},
    {"NoHeader", "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n", 1, "no column 'file'"},
    {"HeaderWithoutRight", "file\tline\tdecision\tleft\n", 1, "no column 'right'"},
    {"TooFewFields", kHeader + "a.txt\t1\tjoin\n", 2, "3 fields"},
    {"LineNotANumber",
     kHeader + "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
               "a.txt\tthree\tkeep\tdefault\tno\tnon-\tlinear\tnon-linear\n",
     3, "'three' is no line number"},
    {"LineZero", kHeader + "a.txt\t0\tjoin\tdefault\tno\thy-\tphen\thyphen\n", 2,
     "'0' is no line number"},
    {"NegativeLine", kHeader + "a.txt\t-4\tjoin\tdefault\tno\thy-\tphen\thyphen\n", 2,
     "'-4' is no line number"},
    {"UnknownDecision", kHeader + "\na.txt\t1\tjoined\tdefault\tno\thy-\tphen\thyphen\n", 3,
     "'joined' is none of join, keep and leave"},
    {"NoFile", kHeader + "\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n", 2, "names no file"},
    {"FieldTooLong",
     kHeader + "a.txt\t1\tjoin\tdefault\tno\t" +
         std::string(PinnedDecisions::kMostFieldBytes, 'x') + "-\tphen\thyphen\n",
     2, "longer than " + std::to_string(PinnedDecisions::kMostFieldBytes) + " bytes"},
    {"SameHyphenDecidedTwoWays",
     kHeader + "a.txt\t7\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
               "b.txt\t7\tkeep\tdefault\tno\thy-\tphen\thy-phen\n"
               "a.txt\t7\tkeep\tdefault\tno\thy-\tphen\thy-phen\n",
     4, "a.txt:7 is decided otherwise on line 2"},
};
// clang-format on

class PinnedDecisionsMalformed : public testing::TestWithParam<MalformedCase> {};

// Only Malformed is caught, so an exception of another type fails the case instead of passing as a
// refusal.
TEST_P(PinnedDecisionsMalformed, NamesTheLineOfTheFile) {
    const MalformedCase& c = GetParam();
    TempDir temp;
    try {
        LoadText(temp, c.bytes);
        FAIL() << "read without complaint";
    } catch (const PinnedDecisions::Malformed& bad) {
        EXPECT_EQ(bad.Line(), c.line);
        EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos) << bad.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PinnedDecisionsMalformed, testing::ValuesIn(kMalformed),
                         CaseName());

TEST(PinnedDecisions, ReadsTheRowsAsASpreadsheetMaySaveThem) {
    TempDir temp;
    // Columns moved and one added, CR LF line ends, a byte order mark, a padded and capitalised
    // decision, blank lines, a row repeated as it was, a dash, escapes, and a result far
    // longer than any field is allowed to be.
    const PinnedDecisions decisions =
        LoadText(temp,
                 "\xEF\xBB\xBF"
                 "decision\tnote\tline\tfile\tleft\tright\trule\r\n"
                 "\r\n"
                 " Keep \tchecked\t12\ta.txt\tnon-\tlinear\tprefix\r\n"
                 "leave\t\t3\ta.txt\tpre-\tand\tpair\r\n"
                 "leave\t\t3\ta.txt\tpre-\tand\tpair\r\n"
                 "dash\t\t5\ta.txt\tword--\tnext\tdash\r\n"
                 "join\t\t1\tC:\\\\SCANS\\\\B.TXT\tta\\tb-\tle\t" +
                     std::string(100000, 'r') + "\r\n");
    // Five rows follow the header: the repeated "leave" counts once and the "dash" row is dropped,
    // which leaves keep, leave and join.
    EXPECT_EQ(decisions.RowCount(), 3u);
    const PinnedFile* a = decisions.For("a.txt");
    ASSERT_NE(a, nullptr);
    const std::optional<HyphenDecision> kept = a->Find(12, "non-", "linear", Use::Look);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->action, Action::Keep);
    // The rule comes back as "reviewed" although the row's own rule column says "prefix", and the
    // decision is sure although this table has no such column.
    EXPECT_EQ(kept->rule, "reviewed");
    EXPECT_TRUE(kept->sure);
    EXPECT_EQ(a->Find(3, "pre-", "and", Use::Look)->action, Action::Leave);
    EXPECT_FALSE(a->Find(5, "word--", "next", Use::Look)) << "a dash is no reviewer's choice";
    // In the file each backslash of the name is doubled, and the tab in "ta\tb-" is written as a
    // backslash and a t; both are undone before the lookup.
    const PinnedFile* b = decisions.For("C:\\SCANS\\B.TXT");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Find(1, "ta\tb-", "le", Use::Look)->action, Action::Join);
    // The name is matched whole, so the last part of a longer path finds nothing.
    EXPECT_EQ(decisions.For("b.txt"), nullptr);
}

TEST(PinnedDecisions, ARowMatchesOnlyItsLineAndWords) {
    TempDir temp;
    const PinnedDecisions decisions =
        LoadText(temp, kHeader +
                           "a.txt\t4\tkeep\tdefault\tno\tnon-\tlinear\tnon-linear\n"
                           "a.txt\t9\tjoin\tend\tyes\tend-\t\tend-\n"
                           "a.txt\t2\tleave\tdefault\tno\t\"\"\"quoted-\"\t\"word,\"\"\"\tx\n");
    const PinnedFile& a = *decisions.For("a.txt");
    EXPECT_TRUE(a.Find(4, "non-", "linear", Use::Look));
    EXPECT_FALSE(a.Find(5, "non-", "linear", Use::Look));
    EXPECT_FALSE(a.Find(4, "none-", "linear", Use::Look));
    EXPECT_FALSE(a.Find(4, "non-", "linear,", Use::Look));
    // An empty right side is a word like the others: it matches an empty one and nothing else.
    EXPECT_TRUE(a.Find(9, "end-", "", Use::Look));
    EXPECT_FALSE(a.Find(9, "end-", "more", Use::Look));
    // A spreadsheet quotes a field that holds a double quote, and doubles the quote.
    EXPECT_TRUE(a.Find(2, "\"quoted-", "word,\"", Use::Look));
    EXPECT_FALSE(a.Find(1, "non-", "linear", Use::Look));
}

// A line longer than a read of the filter has a row for each hyphen at the end of a read.
TEST(PinnedDecisions, ALongLineHoldsARowForEachOfItsHyphens) {
    TempDir temp;
    const PinnedDecisions decisions =
        LoadText(temp, kHeader +
                           "a.txt\t1\tkeep\tdefault\tno\tnon-\tlinear\tnon-linear\n"
                           "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
                           "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n");
    const PinnedFile& a = *decisions.For("a.txt");
    // The third row repeats the second exactly, so it is merged and raises no conflict. Two
    // different decisions on one line are fine as long as their words differ.
    EXPECT_EQ(a.Rows().size(), 2u);
    EXPECT_EQ(a.Find(1, "non-", "linear", Use::Apply)->action, Action::Keep);
    EXPECT_EQ(a.Find(1, "hy-", "phen", Use::Apply)->action, Action::Join);
    // Both words must come from the same row; the left of one with the right of another is no
    // match.
    EXPECT_FALSE(a.Find(1, "hy-", "linear", Use::Look));
}

// The five rows split into one applied (a.txt:4), three not applied in files of the run, and one
// in c.txt, which the run did not include.
TEST(PinnedDecisions, TallyTellsWhatTheRunDidWithEachRow) {
    TempDir temp;
    const PinnedDecisions decisions =
        LoadText(temp, kHeader +
                           "b.txt\t8\tkeep\tdefault\tno\tnon-\tlinear\tnon-linear\n"
                           "a.txt\t4\tkeep\tdefault\tno\tnon-\tlinear\tnon-linear\n"
                           "b.txt\t2\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
                           "a.txt\t6\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
                           "c.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n");
    // The result is ignored, since the call is made for the mark it leaves on the row.
    decisions.For("a.txt")->Find(4, "non-", "linear", Use::Apply);
    // A line looked at again around a chunk is no application.
    decisions.For("b.txt")->Find(8, "non-", "linear", Use::Look);
    const PinnedDecisions::Outcome outcome = decisions.Tally({"a.txt", "b.txt"});
    EXPECT_EQ(outcome.applied, 1u);
    // Stops the test here if the size is wrong, because the lines below index into the list.
    ASSERT_EQ(outcome.changed.size(), 3u);
    // The rows come back ordered by file and then by line, not as the table lists them, where
    // b.txt:8 stands first.
    EXPECT_EQ(outcome.changed[0].file + ":" + std::to_string(outcome.changed[0].line), "a.txt:6");
    EXPECT_EQ(outcome.changed[1].file + ":" + std::to_string(outcome.changed[1].line), "b.txt:2");
    EXPECT_EQ(outcome.changed[2].file + ":" + std::to_string(outcome.changed[2].line), "b.txt:8");
    EXPECT_EQ(outcome.elsewhere, 1u);
}

TEST(PinnedDecisions, OnlyARegularFileIsRead) {
    TempDir temp;
    const std::string pipe = temp / "pipe.tsv";
    // No one ever writes to this pipe, so a plain blocking open for reading would hang the test
    // rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, temp.MakeDir("folder.tsv"), temp / "missing.tsv"}) {
        SCOPED_TRACE(path);
        try {
            PinnedDecisions::Load(path);
            FAIL() << "read";
        } catch (const std::system_error& error) {
            // Each refusal must name the path, so that the user can tell which file was meant.
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    try {
        PinnedDecisions::Load(pipe);
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos);
    }
}

}  // namespace
