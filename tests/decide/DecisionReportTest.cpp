/*
 * Checks how the bytes of a decision report become rows, and how a file that cannot be read is
 * told apart from one that is no report. The parsing tests hand bytes straight to Parse and
 * compare the fields; the loading tests put a file, folder or pipe in a TempDir and go through
 * Load. Bytes with another first line give an empty optional, while a failure to open or read
 * throws a std::system_error. The error tests check both its code and that its message holds the
 * path.
 */
#include "decide/DecisionReport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileSystem.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows as the report gives them, one field per column.
Rows RowsOf(const DecisionReport& report) {
    // The table is sized by RowCount and Columns, not by the fields a line held, so a short row
    // shows up here with empty strings at its end.
    Rows rows(report.RowCount());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < DecisionReport::Columns().size(); ++column)
            rows[row].emplace_back(report.Field(row, column));
    }
    return rows;
}

// Parse wants these eight names exactly, so the cases build on this one line and differ only in
// what follows it.
const std::string kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";

struct ParseCase : NamedCase<ParseCase> {
    std::string bytes;
    Rows rows;  // as shown: unsure first
    // Rows whose "sure" field is "no". A row cut off before that field is not counted: "A, 5,
    // leave" gives 0.
    std::size_t unsure;
};

class DecisionReportParse : public testing::TestWithParam<ParseCase> {};

TEST_P(DecisionReportParse, GivesTheRowsUnsureFirst) {
    const ParseCase& c = GetParam();
    const std::optional<DecisionReport> report = DecisionReport::Parse(c.bytes);
    // Stops the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(RowsOf(*report), c.rows);
    EXPECT_EQ(report->UnsureCount(), c.unsure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionReportParse,
    testing::Values(
        ParseCase{"HeaderOnly", kHeader, {}, 0},
        ParseCase{"UnsureMovesUpAndEachGroupKeepsItsOrder",
                  kHeader + "A.TXT\t1\tjoin\tdoc\tyes\tex\tample\texample\n"
                            "A.TXT\t4\tkeep\tprefix\tno\tnon\tprofit\tnon-profit\n"
                            "B.TXT\t2\tjoin\tfolder\tyes\tre\tport\treport\n"
                            "B.TXT\t9\tjoin\tfallback\tno\tsyl\tlable\tsyllable\n",
                  {{"A.TXT", "4", "keep", "prefix", "no", "non", "profit", "non-profit"},
                   {"B.TXT", "9", "join", "fallback", "no", "syl", "lable", "syllable"},
                   {"A.TXT", "1", "join", "doc", "yes", "ex", "ample", "example"},
                   {"B.TXT", "2", "join", "folder", "yes", "re", "port", "report"}},
                  2},
        ParseCase{"CrLfLinesAndNoFinalLineEnd",
                  "file\tline\tdecision\trule\tsure\tleft\tright\tresult\r\n"
                  "A\t1\tjoin\tdoc\tyes\tco\tde\tcode\r\n"
                  "A\t2\tdash\tdash\tyes\t\t\t--",
                  {{"A", "1", "join", "doc", "yes", "co", "de", "code"},
                   {"A", "2", "dash", "dash", "yes", "", "", "--"}},
                  0},
        ParseCase{
            "BackslashesUnescapedControlEscapesKept",
            kHeader + "C:\\\\SCANS\\\\A.TXT\t3\tjoin\tdoc\tno\tx\\ty\tz\\n\\r\ta\\\\\\\\b\\q\n",
            {{"C:\\SCANS\\A.TXT", "3", "join", "doc", "no", "x\\ty", "z\\n\\r", "a\\\\b\\q"}},
            1},
        ParseCase{"ShortRowFilledLongRowCut",
                  kHeader + "A\t5\tleave\n"
                            "A\t6\tjoin\tdoc\tyes\ta\tb\tab\textra\n",
                  {{"A", "5", "leave", "", "", "", "", ""},
                   {"A", "6", "join", "doc", "yes", "a", "b", "ab"}},
                  0},
        ParseCase{"EmptyLinesAreSkipped",
                  kHeader + "\nA\t1\tjoin\tdoc\tno\ta\tb\tab\n\n",
                  {{"A", "1", "join", "doc", "no", "a", "b", "ab"}},
                  1},
        ParseCase{"ShiftJisBytesPassThrough",
                  kHeader + "A\t7\tleave\tsjis\tyes\t\x83\x5c\t\x81\x5b\t\x83\x5c-\n",
                  {{"A", "7", "leave", "sjis", "yes", "\x83\x5c", "\x81\x5b", "\x83\x5c-"}},
                  0}),
    CaseName());

// The first line decides, compared exactly: other letter case, a missing column or one more is
// refused. An empty line is skipped only after the header, not before it.
TEST(DecisionReport, OtherFilesAreNoReport) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Empty", ""},
        {"EmptyFirstLine", "\n" + kHeader},
        {"OtherColumns", "file\tline\tresult\nA\t1\tab\n"},
        {"HeaderInOtherCase", "File\tLine\tDecision\tRule\tSure\tLeft\tRight\tResult\n"},
        {"HeaderWithAnotherColumn", "file\tline\tdecision\trule\tsure\tleft\tright\tresult\tx\n"},
        {"PlainText", "Some ordinary text that was con-\nverted.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecisionReport::Parse(c.bytes).has_value());
    }
}

TEST(DecisionReport, LoadReadsTheFileUpToACtrlZ) {
    TempDir dir;
    // The Ctrl-Z stands in a literal of its own because a hex escape takes every hex digit after
    // it, and the "A" of the next row is one.
    const std::string path = dir.Write("r.tsv", kHeader +
                                                    "A\t1\tjoin\tdoc\tyes\ta\tb\tab\r\n"
                                                    "A\t2\tkeep\tx\tno\tc\td\tc-d\r\n"
                                                    "\x1a"
                                                    "A\t3\tjoin\tdoc\tno\tafter\tthe\tend\n");
    const std::optional<DecisionReport> report = DecisionReport::Load(path);
    ASSERT_TRUE(report.has_value());
    ASSERT_EQ(report->RowCount(), 2u);
    // The unsure row, second in the file, comes first. The next two checks ask for a row and a
    // column just past the end, which give an empty field.
    EXPECT_EQ(report->Field(0, 1), "2");
    EXPECT_EQ(report->Field(2, 1), "");
    EXPECT_EQ(report->Field(0, 8), "");
}

TEST(DecisionReport, LoadTellsWhyAFileCannotBeRead) {
    TempDir dir;
    const std::string fifo = dir / "pipe.tsv";
    // Nobody opens this pipe for writing, so a plain blocking open for reading would wait forever
    // and hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        std::string path;
        std::errc error;
    } cases[] = {
        {"Missing", dir / "none.tsv", std::errc::no_such_file_or_directory},
        {"MissingFolder", dir / "no/r.tsv", std::errc::no_such_file_or_directory},
        {"Folder", dir.MakeDir("folder.tsv"), std::errc::is_a_directory},
        {"PipeIsNotWaitedOn", fifo, std::errc::invalid_argument},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            DecisionReport::Load(c.path);
            // Reached only when Load returns; without it a missing exception would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), c.error);
            EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
        }
    }
}

// Reads fail with EIO after the first `goodReads`, as on a failing disk.
class FailingReads final : public FileSystem {
public:
    // goodReads_ is declared before override_, so the count is set before override_ is handed this
    // object.
    explicit FailingReads(int goodReads) : goodReads_(goodReads), override_(*this) {}
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        // With goodReads 1 the first call reads and leaves 0, and the second fails; with 0 the
        // first call fails already.
        if (goodReads_-- > 0)
            return FileSystem::Read(fd, buffer, size);
        errno = EIO;
        return -1;
    }

private:
    int goodReads_;
    FileSystemOverride override_;
};

TEST(DecisionReport, AReadErrorTellsTheFileAndTheReason) {
    TempDir dir;
    const std::string path = dir.Write("r.tsv", kHeader + std::string(200'000, 'x') + "\n");
    // With 1, some bytes have arrived before the error: Load must still throw and not parse the
    // part it has.
    for (const int goodReads : {0, 1}) {
        SCOPED_TRACE(goodReads);
        // Made after the file is written, and anew in each pass, so that the count starts fresh.
        FailingReads failing(goodReads);
        try {
            DecisionReport::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::io_error);
            EXPECT_NE(std::string(error.what()).find("reading " + path), std::string::npos)
                << error.what();
        }
    }
}

TEST(DecisionReport, UnreadableFileTellsTheReason) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads unreadable files";
    TempDir dir;
    const std::string path = dir.Write("r.tsv", kHeader);
    // Mode 0 takes reading from the owner too, so the file exists but cannot be opened, which must
    // not be reported as a missing file.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    try {
        DecisionReport::Load(path);
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::permission_denied);
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

}  // namespace
