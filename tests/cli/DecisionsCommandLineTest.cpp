/*
 * Checks that a report edited by hand can be fed back with --decisions to pin how single split
 * words are treated. A table of cases runs the same two scans with different rows and compares
 * both outputs and the messages; the remaining tests cover rows or files that cannot be read, the
 * dry run, and the combinations that are refused. The rows use the columns that the dry run
 * prints, so a report serves as a decisions file without conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/CommandLineArguments.h"
#include "support/NamedCase.h"

namespace {

const std::string kHeader = "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n";

// By the rules alone (no dictionary, no evidence): line 1 keeps "non-" as a prefix, line 2
// joins "hy-phen", line 3 leaves "pre-" before "and" as the first of a pair.
const std::string kA = "a non-\r\nlinear map and a hy-\r\nphen here, then pre-\r\nand post-war\r\n";
const std::string kB = "one more hy-\r\nphen\r\n";

// Each row below asks for something other than what the rules choose, so a row that was ignored
// shows in the output. The decision column is what counts: this row says "join" and yields
// "nonlinear", although its result column still reads "non-linear".
const std::string kA1Join = "a.txt\t1\tjoin\tprefix\tno\tnon-\tlinear\tnon-linear\n";
const std::string kA2Keep = "a.txt\t2\tkeep\tdefault\tno\thy-\tphen\thyphen\n";
const std::string kA3Join = "a.txt\t3\tjoin\tpair\tno\tpre-\tand\tpre-\n";
const std::string kB1Leave = "b.txt\t1\tleave\tdefault\tno\thy-\tphen\thyphen\n";

// The first string of each table entry goes to the base as the name of the case. `decisions` is
// the full text of the file, header included.
struct DecisionsCase : NamedCase<DecisionsCase> {
    std::string decisions;
    std::string a;    // A.000
    std::string b;    // B.000
    std::string err;  // every line on standard error after the status lines
};

// clang-format off
const DecisionsCase kCases[] = {
    {"NoRowDecidesAsBefore", kHeader,
     "a non-linear\r\nmap and a hyphen\r\nhere, then pre-\r\nand post-war\r\n",
     "one more hyphen\r\n",
     "morvane: reviewed decisions: 0 applied, 0 decided again\n"},
    {"PinnedEachWay", kHeader + kA1Join + kA2Keep + kA3Join + kB1Leave,
     "a nonlinear\r\nmap and a hy-phen\r\nhere, then preand\r\npost-war\r\n",
     "one more hy-\r\nphen\r\n",
     "morvane: reviewed decisions: 4 applied, 0 decided again\n"},
    {"RowsOutOfOrder", kHeader + kB1Leave + kA3Join + kA1Join,
     "a nonlinear\r\nmap and a hyphen\r\nhere, then preand\r\npost-war\r\n",
     "one more hy-\r\nphen\r\n",
     "morvane: reviewed decisions: 3 applied, 0 decided again\n"},
    {"ASubset", kHeader + kA2Keep,
     "a non-linear\r\nmap and a hy-phen\r\nhere, then pre-\r\nand post-war\r\n",
     "one more hyphen\r\n",
     "morvane: reviewed decisions: 1 applied, 0 decided again\n"},
    {"RowNoLongerMatches",
     kHeader + "a.txt\t2\tkeep\tdefault\tno\thy-\tphon\thyphon\n"
               "a.txt\t4\tkeep\tdefault\tno\tpost-\twar\tpost-war\n" + kA1Join,
     "a nonlinear\r\nmap and a hyphen\r\nhere, then pre-\r\nand post-war\r\n",
     "one more hyphen\r\n",
     "morvane: a.txt:2: the text changed since the report; decided again\n"
     "morvane: a.txt:4: the text changed since the report; decided again\n"
     "morvane: reviewed decisions: 1 applied, 2 decided again\n"},
    {"RowForAFileNotInTheRun", kHeader + "c.txt\t1\tkeep\tdefault\tno\thy-\tphen\thy-phen\n" + kA2Keep,
     "a non-linear\r\nmap and a hy-phen\r\nhere, then pre-\r\nand post-war\r\n",
     "one more hyphen\r\n",
     "morvane: reviewed decisions: 1 applied, 0 decided again, 1 for files not in this run\n"},
};
// clang-format on

class DecisionsCommandLine : public CliFixture, public testing::WithParamInterface<DecisionsCase> {
protected:
    // The vocabulary mode without a dictionary, with the decisions file written first.
    int ConvertWith(const std::string& decisions, std::vector<std::string> options = {}) {
        Scan("a.txt", kA);
        Scan("b.txt", kB);
        // Write returns the path of the file it made, which completes the --decisions option.
        std::vector<std::string> args = {"--convert", "--decide=vocabulary", "--dictionary=none",
                                         "--decisions=" + temp_.Write("reviewed.tsv", decisions)};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(scans_);
        return Main(args);
    }
    // Standard error without the status lines of the files.
    std::string Messages() const {
        std::string messages;
        const std::string err = err_.str();
        // `end` is set in the condition before it is read. Each message is kept with its newline,
        // and text after the last newline would be dropped. Only lines that begin with "[ " are
        // left out.
        for (std::size_t start = 0, end; (end = err.find('\n', start)) != err.npos;
             start = end + 1) {
            if (err.compare(start, 2, "[ ") != 0)
                messages += err.substr(start, end - start + 1);
        }
        return messages;
    }
};

TEST_P(DecisionsCommandLine, PinsTheRowsThatStillMatch) {
    const DecisionsCase& c = GetParam();
    EXPECT_EQ(ConvertWith(c.decisions), 0) << err_.str();
    EXPECT_EQ(ReadBytes(Scans("A.000")), c.a);
    EXPECT_EQ(ReadBytes(Scans("B.000")), c.b);
    EXPECT_EQ(Messages(), c.err);
}

INSTANTIATE_TEST_SUITE_P(Table, DecisionsCommandLine, testing::ValuesIn(kCases), CaseName());

// These tests share the parameterised fixture but are plain TEST_F, so they must not call
// GetParam; ConvertWith takes the decisions as an argument for that reason.
TEST_F(DecisionsCommandLine, AMalformedRowEndsTheRunBeforeAnyFile) {
    EXPECT_EQ(ConvertWith(kHeader + kA1Join + "a.txt\t2\tkep\tdefault\tno\thy-\tphen\thyphen\n"),
              2);
    EXPECT_EQ(err_.str(), "morvane: " + (temp_ / "reviewed.tsv") +
                              ":3: the decision 'kep' is none of join, keep and leave\n");
    EXPECT_FALSE(Exists(Scans("A.000")));
    EXPECT_FALSE(Exists(Scans("B.000")));
}

TEST_F(DecisionsCommandLine, AMissingFileEndsTheRunBeforeAnyFile) {
    Scan("a.txt", kA);
    EXPECT_EQ(Main({"--convert", "--decisions=" + (temp_ / "nowhere.tsv"), scans_}), 1);
    EXPECT_NE(err_.str().find(temp_ / "nowhere.tsv"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
}

TEST_F(DecisionsCommandLine, ADryRunReportsThePinnedRowsAsReviewedAndSure) {
    // The pinned row comes after the rows decided in the run, not in its place by line. Its rule
    // turns to "reviewed", and its result is worked out anew: "hy-phen", where the row given said
    // "hyphen".
    EXPECT_EQ(ConvertWith(kHeader + kA2Keep, {"--dry-run"}), 0);
    EXPECT_EQ(out_.str(), kHeader +
                              "a.txt\t1\tkeep\tprefix\tno\tnon-\tlinear\tnon-linear\n"
                              "a.txt\t3\tleave\tpair\tno\tpre-\tand\tpre-\n"
                              "b.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n"
                              "a.txt\t2\tkeep\treviewed\tyes\thy-\tphen\thy-phen\n");
    EXPECT_FALSE(Exists(Scans("A.000")));
}

TEST_F(DecisionsCommandLine, TheDecisionsCoverOneRun) {
    // The rows name a file without its folder, so they could not tell apart equal names in two
    // folders.
    Scan("sub/c.txt", kB);
    EXPECT_EQ(ConvertWith(kHeader + kA2Keep, {"--recursive"}), 2);
    EXPECT_NE(err_.str().find("--decisions takes one FOLDER"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
}

TEST(DecisionsArguments, StandardInputTakesNoDecisions) {
    // Both spellings of the option are covered. The lone "-" means standard input, and it is
    // refused while parsing, before anything is read.
    EXPECT_EQ(
        CommandLineArguments::Parse({"--convert", "--decisions", "r.tsv", "dir"}).decisionsFile,
        "r.tsv");
    EXPECT_THROW(CommandLineArguments::Parse({"--convert", "--decisions=r.tsv", "-"}), UsageError);
}

}  // namespace
