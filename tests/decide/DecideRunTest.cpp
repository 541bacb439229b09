#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "decide/DecideSettings.h"
#include "decide/DecisionReportWriter.h"
#include "decide/PinnedDecisions.h"
#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/Repeated.h"

namespace {

// Every name in a folder, hidden ones included.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

class DecideRun : public DosWorld<> {
protected:
    // The vocabulary mode without a dictionary, so that only the folder's words decide.
    static DecideSettings ByVocabulary() {
        DecideSettings decide;
        decide.mode = DecideSettings::Mode::Vocabulary;
        decide.dictionary = "none";
        return decide;
    }
    RunSummary Run(const DecideSettings& decide) {
        return RunBatch(host_, store_, dos_, WordList(), decide);
    }
    // The report a run handed back.
    static std::string Report(const RunSummary& summary) {
        return summary.report ? summary.report->Text() : "<no report>";
    }
};

struct VocabularyCase {
    const char* name;
    std::string input;
    std::string expected;
};

// clang-format off
const VocabularyCase kVocabularyCases[] = {
    {"WordWrittenWithHyphenKeepsIt",
     "a well-known fact\r\nthe well-\r\nknown one\r\n",
     "a well-known fact\r\nthe well-known\r\none\r\n"},
    {"WordWrittenWholeIsJoined",
     "cooperative work\r\nin a cooper-\r\native way\r\n",
     "cooperative work\r\nin a cooperative\r\nway\r\n"},
    {"IndentedContinuationWordMovesUp",
     "a hyphen-\r\n    ated word\r\n",
     "a hyphenated\r\nword\r\n"},
    {"IndentedContinuationWithoutSpace",
     "a hyphen-\r\n\tated\r\nnext\r\n",
     "a hyphenated\r\nnext\r\n"},
    {"ChainOfSplitWords",
     "one-\r\ntwo-\r\nthree four\r\n",
     "onetwothree\r\nfour\r\n"},
    {"HyphenAtTheEndOfTheFileStays",
     "the end-\r\n",
     "the end-\r\n"},
    {"HyphenBeforeABlankLineStays",
     "the end-\r\n\r\nnext\r\n",
     "the end-\r\n\r\nnext\r\n"},
    {"HyphenAfterABlankIsLeft",
     "x -\r\ny z\r\n",
     "x -\r\ny z\r\n"},
    {"HyphenAfterADigitJoinsTheLinesAndStays",
     "in 1990-\r\n91 it was\r\n",
     "in 1990-91\r\nit was\r\n"},
    {"DashStays",
     "a dash--\r\nnext line\r\n",
     "a dash--\r\nnext line\r\n"},
    {"ShiftJisPassesUntouched",
     "\x83\x41-\r\n\x83\x43 ok\r\n",
     "\x83\x41-\r\n\x83\x43 ok\r\n"},
    // A form feed at a line start is a page break: it stays before the continued line's rest.
    {"FormFeedStaysBeforeTheContinuedLinesRest",
     "the Con-\r\n\ftrariwise and so\r\n",
     "the Contrariwise\r\n\fand so\r\n"},
    {"FormFeedAmongBlanksStaysBeforeTheRest",
     "a hyphen-\r\n \f ated word\r\n",
     "a hyphenated\r\n\fword\r\n"},
    {"FormFeedBeforeAWordAloneFollowsItsLine",
     "the Con-\r\n\ftrariwise\r\nnext line\r\n",
     "the Contrariwise\r\n\fnext line\r\n"},
    // A page that ends in a blank line after a split word: the word joins the next page's
    // first word, and the blank line follows its line.
    {"BlankLineThatEndsAPageFollowsTheJoinedWord",
     "the be-\r\n\r\n\fgins with a colon\r\nnext\r\n",
     "the begins\r\n\r\n\fwith a colon\r\nnext\r\n"},
    {"BlankLineAndFormFeedBeforeAWordAlone",
     "the be-\r\n\r\n\fgins\r\nnext\r\n",
     "the begins\r\n\r\n\fnext\r\n"},
    {"BlankLineBeforeAPageWhoseFirstLineEndsInAHyphen",
     "the be-\r\n\r\n\fgins foo-\r\nbar\r\n",
     "the begins\r\n\r\n\ffoobar\r\n"},
    {"BlankLineBeforeAWordAloneThatGoesOnStays",
     "the be-\r\n\r\n\fgins-\r\nning more\r\n",
     "the be-\r\n\r\n\fginsning\r\nmore\r\n"},
    {"TwoBlankLinesBeforeAFormFeedStay",
     "the be-\r\n\r\n\r\n\fgins here\r\n",
     "the be-\r\n\r\n\r\n\fgins here\r\n"},
    {"NoLineEndAfterTheLastLine",
     "a hyphen-\r\nated",
     "a hyphenated\r\n"},
};
// clang-format on

class DecideRunBytes : public DecideRun, public testing::WithParamInterface<VocabularyCase> {};

TEST_P(DecideRunBytes, WritesTheDecidedBytes) {
    Input("in.txt", GetParam().input);
    const RunSummary summary = Run(ByVocabulary());
    EXPECT_EQ(summary.converted, 1);
    EXPECT_FALSE(summary.failed);
    EXPECT_EQ(Output("IN.000"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DecideRunBytes, testing::ValuesIn(kVocabularyCases), CaseName());

// The vocabulary mode with other hyphen forms: b.txt converted, a.txt (when given) beside it
// in the folder.
struct FormsCase {
    const char* name;
    std::vector<std::string> hyphens;
    std::string other;
    std::string input;
    std::string expected;
};

// clang-format off
const FormsCase kFormsCases[] = {
    {"NotSignOfAWordWrittenWithHyphenBecomesHyphen", {"ascii", "not"}, "",
     "a well-known fact\r\nthe well\xC2\xAC\r\nknown one\r\n",
     "a well-known fact\r\nthe well-known\r\none\r\n"},
    {"NotSignOfASplitWordGoes", {"ascii", "not"}, "",
     "cooperative work\r\nin a cooper\xC2\xAC\r\native way\r\n",
     "cooperative work\r\nin a cooperative\r\nway\r\n"},
    {"SoftHyphenIsNeverKept", {"ascii", "soft"}, "",
     "a well-known fact\r\nthe well\xC2\xAD\r\nknown one\r\n",
     "a well-known fact\r\nthe wellknown\r\none\r\n"},
    {"SoftHyphensInsideLinesGo", {"ascii", "soft"}, "",
     "co\xC2\xADop\xC2\xAD" "erative work\r\nin a cooper\xC2\xAD\r\native way\r\n",
     "cooperative work\r\nin a cooperative\r\nway\r\n"},
    // The file's own evidence is found at a line that ends in another form.
    {"FileEvidenceAtAFormWinsOverTheFolder", {"ascii", "not"},
     "email email email\r\n",
     "an e-mail\r\nan e\xC2\xAC\r\nmail here\r\n",
     "an e-mail\r\nan e-mail\r\nhere\r\n"},
    {"EqualsSignAsHyphen", {"ascii", "equals"}, "",
     "a well-known fact\r\nthe well=\r\nknown one\r\n",
     "a well-known fact\r\nthe well-known\r\none\r\n"},
    {"AsciiHyphenIsTextWhenNotAmongTheForms", {"not"}, "",
     "a well-known fact\r\nthe well-\r\nknown one\r\n",
     "a well-known fact\r\nthe well-\r\nknown one\r\n"},
    {"ShiftJisSecondByteIsNoLatin1Mark", {"ascii", "latin1-not", "latin1-soft"}, "",
     "\x88\xAC\r\n\x88\xAD\r\nnext\r\n",
     "\x88\xAC\r\n\x88\xAD\r\nnext\r\n"},
    {"Latin1NotSignAfterALetter", {"ascii", "latin1-not"}, "",
     "cooperative work\r\nin a cooper\xAC\r\native way\r\n",
     "cooperative work\r\nin a cooperative\r\nway\r\n"},
};
// clang-format on

class DecideRunForms : public DecideRun, public testing::WithParamInterface<FormsCase> {};

TEST_P(DecideRunForms, WritesTheDecidedBytes) {
    const FormsCase& c = GetParam();
    if (!c.other.empty())
        Input("a.txt", c.other);
    Input("b.txt", c.input);
    DecideSettings decide = ByVocabulary();
    decide.hyphens = c.hyphens;
    const RunSummary summary = Run(decide);
    EXPECT_FALSE(summary.failed);
    EXPECT_EQ(Output("B.000"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DecideRunForms, testing::ValuesIn(kFormsCases), CaseName());

// Joins across files in the vocabulary mode: the files of the run, by name, and the outputs.
struct PagesCase {
    const char* name;
    std::vector<std::string> hyphens;
    std::vector<std::pair<std::string, std::string>> pages;
    std::vector<std::pair<std::string, std::string>> outputs;
};

// clang-format off
const PagesCase kPagesCases[] = {
    {"SplitAtAPageEndIsJoined", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", "ation goes on\r\nnext\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", "goes on\r\nnext\r\n"}}},
    {"CompoundAtAPageEndKeepsItsHyphen", {"ascii"},
     {{"p1.txt", "a well-known fact\r\nthe well-\r\n"}, {"p2.txt", "known one\r\n"}},
     {{"P1.000", "a well-known fact\r\nthe well-known\r\n"}, {"P2.000", "one\r\n"}}},
    {"ContinuationOfOneWordLeavesNothing", {"ascii"},
     {{"p1.txt", "a hyphen-\r\n"}, {"p2.txt", "ated\r\nnext\r\n"}},
     {{"P1.000", "a hyphenated\r\n"}, {"P2.000", "next\r\n"}}},
    {"OtherFormAtAPageEnd", {"ascii", "not"},
     {{"p1.txt", "the hyphen\xC2\xAC\r\n"}, {"p2.txt", "ation goes on\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", "goes on\r\n"}}},
    {"LastFileKeepsItsHyphen", {"ascii"},
     {{"p1.txt", "x\r\n"}, {"p2.txt", "the end-\r\n"}},
     {{"P1.000", "x\r\n"}, {"P2.000", "the end-\r\n"}}},
    {"BlankFirstLineClosesTheJoin", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", "\r\nation\r\n"}},
     {{"P1.000", "the hyphen-\r\n"}, {"P2.000", "\r\nation\r\n"}}},
    // A page without text is converted on its own and passes the join on.
    {"EmptyPagePassesTheJoinOn", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", ""}, {"p3.txt", "ation goes on\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", ""}, {"P3.000", "goes on\r\n"}}},
    {"BlankPagePassesTheJoinOnAndKeepsItsLines", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", "\r\n  \t\r\n"}, {"p3.txt", "ation goes\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", "\r\n \r\n"}, {"P3.000", "goes\r\n"}}},
    {"CompoundOverTwoEmptyPagesKeepsItsHyphen", {"ascii"},
     {{"p1.txt", "a well-known fact\r\nthe well-\r\n"}, {"p2.txt", ""}, {"p3.txt", " \r\n"},
      {"p4.txt", "known one\r\n"}},
     {{"P1.000", "a well-known fact\r\nthe well-known\r\n"}, {"P2.000", ""}, {"P3.000", " \r\n"},
      {"P4.000", "one\r\n"}}},
    {"LongBlankPagePassesTheJoinOn", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", Repeated("  \r\n", 3000)},
      {"p3.txt", "ation goes\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", Repeated(" \r\n", 3000)},
      {"P3.000", "goes\r\n"}}},
    {"TextAfterALongRunOfBlankLinesClosesTheJoin", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", Repeated("\r\n", 6000) + "ation\r\n"}},
     {{"P1.000", "the hyphen-\r\n"}, {"P2.000", Repeated("\r\n", 6000) + "ation\r\n"}}},
    // Blank lines that end a page after a split word: the word reads on over them, and they
    // stay at the page's end.
    {"BlankLinesAtAPageEndLeaveTheWordOpen", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n\r\n \t\r\n"}, {"p2.txt", "ation goes on\r\n"}},
     {{"P1.000", "the hyphenation\r\n\r\n \r\n"}, {"P2.000", "goes on\r\n"}}},
    {"CompoundBeforeBlankLinesAtAPageEnd", {"ascii"},
     {{"p1.txt", "a well-known fact\r\nthe well-\r\n\r\n"}, {"p2.txt", "known one\r\n"}},
     {{"P1.000", "a well-known fact\r\nthe well-known\r\n\r\n"}, {"P2.000", "one\r\n"}}},
    // Past a chunk of a long page, more blank lines than a chunk reads after its end come in
    // a chunk of their own, which sees no split word before them.
    {"LongRunOfBlankLinesEndingALongPageKeepsTheHyphen", {"ascii"},
     {{"p1.txt", Repeated("x\r\n", 87377) + "the hyphen-\r\n" + Repeated("\r\n", 6000)},
      {"p2.txt", "ation goes on\r\n"}},
     {{"P1.000", Repeated("x\r\n", 87377) + "the hyphen-\r\n" + Repeated("\r\n", 6000)},
      {"P2.000", "ation goes on\r\n"}}},
    {"BlankLinesAtTheEndOfTheRunKeepTheHyphen", {"ascii"},
     {{"p1.txt", "x\r\n"}, {"p2.txt", "the end-\r\n\r\n"}},
     {{"P1.000", "x\r\n"}, {"P2.000", "the end-\r\n\r\n"}}},
    {"BlankLinesBeforeABlankFirstLineCloseTheJoin", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n\r\n"}, {"p2.txt", "\r\nation\r\n"}},
     {{"P1.000", "the hyphen-\r\n\r\n"}, {"P2.000", "\r\nation\r\n"}}},
    {"TextAfterBlankLinesIsNoPageEnd", {"ascii"},
     {{"p1.txt", "the hyphen-\r\n\r\nnext\r\n"}, {"p2.txt", "ation\r\n"}},
     {{"P1.000", "the hyphen-\r\n\r\nnext\r\n"}, {"P2.000", "ation\r\n"}}},
    // Read on into from the page before, a page's blank lines still close the word.
    {"PageOfOneSplitWordEndingInABlankLine", {"ascii"},
     {{"p1.txt", "the hy-\r\n"}, {"p2.txt", "phen-\r\n\r\n"}, {"p3.txt", "ation goes\r\n"}},
     {{"P1.000", "the hyphen-\r\n"}, {"P2.000", "\r\n"}, {"P3.000", "ation goes\r\n"}}},
    {"BlankPageAtTheEndOfTheRun", {"ascii"},
     {{"p1.txt", "the end-\r\n"}, {"p2.txt", "\r\n"}},
     {{"P1.000", "the end-\r\n"}, {"P2.000", "\r\n"}}},
    // A hyphenated first line reads on, within its page and into the next.
    {"HyphenatedFirstLineReadsOn", {"ascii"},
     {{"p1.txt", "one-\r\n"}, {"p2.txt", "two-\r\nthree four\r\n"}},
     {{"P1.000", "onetwothree\r\n"}, {"P2.000", "four\r\n"}}},
    {"PageOfOneSplitWordPassesTheJoinOn", {"ascii"},
     {{"p1.txt", "the hy-\r\n"}, {"p2.txt", "phen-\r\n"}, {"p3.txt", "ation goes\r\n"}},
     {{"P1.000", "the hyphenation\r\n"}, {"P2.000", ""}, {"P3.000", "goes\r\n"}}},
    {"CompoundOnTheNextPagesLastLine", {"ascii"},
     {{"p1.txt", "a well-known fact\r\nthe hy-\r\n"}, {"p2.txt", "phen and well-\r\n"},
      {"p3.txt", "known one\r\n"}},
     {{"P1.000", "a well-known fact\r\nthe hyphen\r\n"}, {"P2.000", "and well-known\r\n"},
      {"P3.000", "one\r\n"}}},
    // The run's order ignores letter case: a.txt comes before B.txt.
    {"NamesSortedWithoutCase", {"ascii"},
     {{"B.txt", "ation goes on\r\n"}, {"a.txt", "the hyphen-\r\n"}},
     {{"A.000", "the hyphenation\r\n"}, {"B.000", "goes on\r\n"}}},
};
// clang-format on

class DecideRunPages : public DecideRun, public testing::WithParamInterface<PagesCase> {};

TEST_P(DecideRunPages, JoinsAcrossFiles) {
    const PagesCase& c = GetParam();
    for (const auto& [name, bytes] : c.pages)
        Input(name, bytes);
    DecideSettings decide = ByVocabulary();
    decide.hyphens = c.hyphens;
    decide.acrossFiles = true;
    const RunSummary summary = Run(decide);
    EXPECT_FALSE(summary.failed);
    EXPECT_EQ(summary.converted, static_cast<int>(c.pages.size()));
    for (const auto& [name, bytes] : c.outputs)
        EXPECT_EQ(Output(name), bytes) << name;
}

INSTANTIATE_TEST_SUITE_P(Table, DecideRunPages, testing::ValuesIn(kPagesCases), CaseName());

// The join passes over the blank page, but the page after it cannot be opened then: the hyphen
// is decided as at a file's end and that page, opened again later, is converted whole.
TEST_F(DecideRun, PageAfterABlankPageThatCannotBeOpenedEndsTheJoin) {
    Input("p1.txt", "the hyphen-\r\n");
    Input("p2.txt", "\r\n");
    Input("p3.txt", "ation goes on\r\n");
    FaultyFileSystem fs;
    int opens = 0;
    fs.openFault = [&](const std::string& path, int) {
        return path.ends_with("/p3.txt") && ++opens == 2 ? EACCES : 0;
    };
    DecideSettings decide = ByVocabulary();
    decide.acrossFiles = true;
    const RunSummary summary = Run(decide);
    EXPECT_GE(opens, 2);  // the fault was met
    EXPECT_EQ(summary.converted, 3);
    EXPECT_EQ(Output("P1.000"), "the hyphen-\r\n");
    EXPECT_EQ(Output("P2.000"), "\r\n");
    EXPECT_EQ(Output("P3.000"), "ation goes on\r\n");
}

// A page that changed after the page before took its start is converted whole: nothing of
// it is left out.
TEST_F(DecideRun, PageChangedAfterItsStartWasTakenIsConvertedWhole) {
    Input("p1.txt", "the hyphen-\r\n");
    Input("p2.txt", "ation goes on\r\n");
    host_.onStatus = [&](const std::string& status) {
        if (status.starts_with("[ P2.TXT ]"))
            Input("p2.txt", "other words\r\n");
    };
    DecideSettings decide = ByVocabulary();
    decide.acrossFiles = true;
    Run(decide);
    EXPECT_EQ(Output("P1.000"), "the hyphenation\r\n");
    EXPECT_EQ(Output("P2.000"), "other words\r\n");
}

// The report's rows when the first page's split word takes the start of a later one.
struct ReportPagesCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> pages;
    std::string laterRow;   // the later page's hyphen, counted from that page's own first line
    std::string noRowsFor;  // a page with no hyphen, or empty
};

const std::string kSplitPage = "ation goes on\r\nand a split-\r\nting word\r\n";

// clang-format off
const ReportPagesCase kReportPagesCases[] = {
    {"LinesTakenByThePageBefore",
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", kSplitPage}}, "p2.txt\t2\tjoin\t", ""},
    {"LinesOfAPageAfterABlankPage",
     {{"p1.txt", "the hyphen-\r\n"}, {"p2.txt", " \r\n"}, {"p3.txt", kSplitPage}},
     "p3.txt\t2\tjoin\t", "p2.txt\t"},
    {"LinesOfAPageAfterBlankLinesThatEndThePageBefore",
     {{"p1.txt", "the hyphen-\r\n\r\n"}, {"p2.txt", kSplitPage}}, "p2.txt\t2\tjoin\t", ""},
};
// clang-format on

class DecideRunReportPages : public DecideRun,
                             public testing::WithParamInterface<ReportPagesCase> {};

TEST_P(DecideRunReportPages, CountsTheLinesOfEachPage) {
    const ReportPagesCase& c = GetParam();
    for (const auto& [name, bytes] : c.pages)
        Input(name, bytes);
    DecideSettings decide = ByVocabulary();
    decide.acrossFiles = true;
    decide.reportPath = DecideSettings::kReportToCaller;
    const std::string report = Report(Run(decide));
    EXPECT_NE(report.find("p1.txt\t1\tjoin\tdefault\tno\thyphen-\tation\thyphenation\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(c.laterRow), std::string::npos) << report;
    if (!c.noRowsFor.empty()) {
        EXPECT_EQ(report.find(c.noRowsFor), std::string::npos) << report;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DecideRunReportPages, testing::ValuesIn(kReportPagesCases),
                         CaseName());

TEST_F(DecideRun, ListedWordKeepsItsHyphenWhereTheWordsLeaveItOpen) {
    Words("socio-\r\n");
    Input("a.txt", "socioeconomic socio-economic\r\na socio-\r\neconomic study\r\n");
    Run(ByVocabulary());
    EXPECT_EQ(Output("A.000"), "socioeconomic socio-economic\r\na socio-economic\r\nstudy\r\n");
}

// A list entry names only a first half; the file's own words name the whole word.
TEST_F(DecideRun, TheFilesWholeWordOutweighsAListedFirstHalf) {
    Words("non-\r\n");
    Input("a.txt", "nonsense, nonsense\r\nsuch non-\r\nsense and non-\r\nASCII\r\n");
    Run(ByVocabulary());
    EXPECT_EQ(Output("A.000"), "nonsense, nonsense\r\nsuch nonsense\r\nand non-ASCII\r\n");
}

TEST_F(DecideRun, TheFolderDecidesWhereTheFileHasNoEvidence) {
    Input("a.txt", "a well-known fact, and a self-evident one\r\n");
    Input("b.txt", "the well-\r\nknown one\r\n");
    Run(ByVocabulary());
    EXPECT_EQ(Output("B.000"), "the well-known\r\none\r\n");
}

TEST_F(DecideRun, TheFileWinsOverTheFolder) {
    Input("a.txt", "email email email\r\n");
    Input("b.txt", "an e-mail\r\nan e-\r\nmail here\r\n");
    Run(ByVocabulary());
    EXPECT_EQ(Output("B.000"), "an e-mail\r\nan e-mail\r\nhere\r\n");
}

// A run of the window reads the settings' counts file itself: the counts decide where the
// folder has nothing to say, and a file that is none stops the run before its first file.
TEST_F(DecideRun, TheSettingsCountsFileIsWeighedOrStopsTheRun) {
    Input("a.txt", "the co-\r\noperate\r\n");
    DecideSettings decide = ByVocabulary();
    decide.vocabularyPath =
        temp_.Write("other.counts", "morvane-counts\t1\tascii\nco-operate\t3\n");
    Run(decide);
    EXPECT_EQ(Output("A.000"), "the co-operate\r\n");

    decide.vocabularyPath = temp_.Write("bad.counts", "morvane-counts\t1\tascii\nb\t1\na\t1\n");
    const RunSummary summary = Run(decide);
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(summary.converted, 0);
    ASSERT_FALSE(host_.reports.empty());
    EXPECT_EQ(host_.reports.back().problemPath, decide.vocabularyPath);
    EXPECT_NE(host_.reports.back().reason.find("line 3"), std::string::npos)
        << host_.reports.back().reason;
}

// The same inputs through the run with no [Decide] section, and with only a report asked for:
// a report changes no byte of the outputs.
TEST_F(DecideRun, ModeOffGivesTheFiltersBytesWithOrWithoutAReport) {
    Settings("[Default]\r\nDelSpac3=1\r\n");
    Words("socio-\r\n");
    const std::vector<std::string> inputs = {
        "a socio-\r\neconomic study\r\nwell-\r\nknown\r\n",
        "prev hy-\r\n  phen rest\r\nx -\r\ny\r\n-\r\nz\r\n",
        "dash--\r\nnext\r\nend-",
        std::string(6000, 'x') + "-\r\nyz w\r\n",
        "\x93\xfa\x96\x7b-\r\n\x8c\xea  a\r\n",
    };
    for (std::size_t i = 0; i < inputs.size(); ++i)
        Input("in" + std::to_string(i) + ".txt", inputs[i]);
    host_.pattern = "*.txt";

    DosWorld<>::Run();
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        plain.push_back(Output("IN" + std::to_string(i) + ".000"));

    DecideSettings reportOnly;
    reportOnly.reportPath = temp_ / "report.tsv";
    Run(reportOnly);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Output("IN" + std::to_string(i) + ".001"), plain[i]);
    }
    EXPECT_EQ(plain[0], "a socio-economic\r\nstudy\r\nwellknown\r\n");
    EXPECT_NE(ReadBytes(temp_ / "report.tsv").find("\tjoin\tfilter\tno\twell-\tknown\t"),
              std::string::npos);
}

// With the mode off, across files, a hyphen before the blank lines that end a page joins the
// first of them, as the line filter does within a file; the next page is left as it is.
TEST_F(DecideRun, ModeOffAcrossFilesJoinsAHyphenWithTheBlankLineAfterIt) {
    Input("p1.txt", "the be-\r\n\r\n");
    Input("p2.txt", "gins here\r\n");
    DecideSettings acrossFiles;
    acrossFiles.acrossFiles = true;
    Run(acrossFiles);
    EXPECT_EQ(Output("P1.000"), "the be\r\n");
    EXPECT_EQ(Output("P2.000"), "gins here\r\n");
}

// The rows of a word split before a page's blank line and of a hyphen after it, on its line.
TEST_F(DecideRun, RowsAcrossAPagesBlankLineTellTheirLines) {
    Input("in.txt", "cooperative work\r\nthe cooper-\r\n\r\n\fative way\r\na hyphen-\r\nated\r\n");
    DecideSettings decide = ByVocabulary();
    decide.reportPath = DecideSettings::kReportToCaller;
    const std::string report = Report(Run(decide));
    EXPECT_NE(report.find("in.txt\t2\tjoin\tfolder\tyes\tcooper-\tative\tcooperative\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("in.txt\t5\tjoin\t"), std::string::npos) << report;
    EXPECT_EQ(Output("IN.000"),
              "cooperative work\r\nthe cooperative\r\n\r\n\fway\r\na hyphenated\r\n");
}

// With the mode off a word split across a form feed keeps the filter's bytes, and its row
// tells those bytes.
TEST_F(DecideRun, ModeOffRowOfAWordSplitAcrossAFormFeedTellsItsBytes) {
    Input("in.txt", "the Con-\r\n\ftrariwise and so\r\n");
    DosWorld<>::Run();
    DecideSettings reportOnly;
    reportOnly.reportPath = temp_ / "report.tsv";
    Run(reportOnly);
    EXPECT_EQ(Output("IN.000"), "the Con\ftrariwise\r\nand so\r\n");
    EXPECT_EQ(Output("IN.001"), Output("IN.000"));
    EXPECT_NE(ReadBytes(temp_ / "report.tsv")
                  .find("\tjoin\tfilter\tno\tCon-\ttrariwise\tCon\ftrariwise\n"),
              std::string::npos);
}

// Across files, with the mode off, the pages without text between a split word's halves give
// the same bytes whether a report is asked for or not.
TEST_F(DecideRun, ReportAcrossPagesWithoutTextChangesNoByte) {
    const std::vector<std::string> pages = {"a hy-\r\n", "", " \t\r\n", "phen b\r\n"};
    for (std::size_t i = 0; i < pages.size(); ++i)
        Input("p" + std::to_string(i) + ".txt", pages[i]);
    host_.pattern = "*.txt";
    DecideSettings across;
    across.acrossFiles = true;
    Run(across);
    DecideSettings reported = across;
    reported.reportPath = temp_ / "report.tsv";
    Run(reported);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Output("P" + std::to_string(i) + ".001"),
                  Output("P" + std::to_string(i) + ".000"));
    }
    EXPECT_EQ(Output("P0.000"), "a hyphen\r\n");
    EXPECT_EQ(Output("P3.000"), "b\r\n");
}

TEST_F(DecideRun, ReportListsUnsureRowsFirst) {
    Input("a.txt", "a well-known fact\r\nthe well-\r\nknown one, frobni-\r\ncated\r\nend-\r\n");
    Input("b.txt", "x -\r\ny\r\n");
    DecideSettings decide = ByVocabulary();
    decide.reportPath = temp_ / "report.tsv";
    Run(decide);
    EXPECT_EQ(ReadBytes(temp_ / "report.tsv"),
              "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n"
              "a.txt\t3\tjoin\tdefault\tno\tfrobni-\tcated\tfrobnicated\n"
              "a.txt\t2\tkeep\tdocument\tyes\twell-\tknown\twell-known\n"
              "a.txt\t5\tleave\tend\tyes\tend-\t\tend-\n"
              "b.txt\t1\tleave\tlone\tyes\t-\ty\t-\n");
}

TEST_F(DecideRun, ReportCanBeHandedBack) {
    Input("a.txt", "hy-\r\nphen\r\n");
    DecideSettings decide = ByVocabulary();
    decide.reportPath = DecideSettings::kReportToCaller;
    const RunSummary summary = Run(decide);
    EXPECT_EQ(Report(summary), std::string(DecisionReportWriter::kHeader) +
                                   "\na.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n");
}

TEST_F(DecideRun, DryRunCreatesNoFileAtAll) {
    Input("a.txt", "hy-\r\nphen\r\n");
    Input("b.txt", "more\r\n");
    const std::set<std::string> before = Names(data_);
    DecideSettings decide = ByVocabulary();
    decide.dryRun = true;
    decide.reportPath = temp_ / "report.tsv";
    const RunSummary summary = Run(decide);
    EXPECT_EQ(Names(data_), before);
    EXPECT_EQ(summary.converted, 2);
    // No output is named, so no status line claims one.
    EXPECT_EQ(host_.statuses, (std::vector<std::string>{strings::kRunFinished}));
    EXPECT_NE(ReadBytes(temp_ / "report.tsv").find("hyphen"), std::string::npos);
}

TEST_F(DecideRun, MissingDictionaryStopsBeforeTheFirstFile) {
    Input("a.txt", "hy-\r\nphen\r\n");
    DecideSettings decide = ByVocabulary();
    decide.dictionary = temp_ / "nowhere/xx_XX.dic";
    const RunSummary summary = Run(decide);
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(summary.converted, 0);
    EXPECT_FALSE(Exists(Data("A.000")));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.starts_with(strings::kNoDictionary));
    EXPECT_NE(host_.messages[0].text.find("xx_XX"), std::string::npos);
}

// Found before the first file, so that the run stops before it has touched any.
TEST_F(DecideRun, ReportThatCannotBeWrittenIsTold) {
    Input("a.txt", "hy-\r\nphen\r\n");
    const std::string notAFolder = temp_.Write("plain", "x");
    DecideSettings decide = ByVocabulary();
    decide.reportPath = notAFolder + "/report.tsv";
    const RunSummary summary = Run(decide);
    EXPECT_TRUE(summary.failed);
    EXPECT_FALSE(Exists(Data("A.000")));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.starts_with(strings::kReportNotWritten));
    EXPECT_NE(host_.messages[0].text.find(notAFolder), std::string::npos);
}

TEST_F(DecideRun, ReportNeverReplacesAnInput) {
    const std::string input = Input("a.txt", "hy-\r\nphen\r\n");
    DecideSettings decide = ByVocabulary();
    decide.reportPath = input;
    const RunSummary summary = Run(decide);
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(ReadBytes(input), "hy-\r\nphen\r\n");
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.starts_with(strings::kReportNotWritten));
}

// A link at the report's name is neither followed nor replaced: the run stops before any file,
// and the link and what it points to stay as they were.
TEST_F(DecideRun, ReportRefusesALinkAtItsName) {
    const std::string input = Input("a.txt", "hy-\r\nphen\r\n");
    const std::string outside = temp_.Write("outside/keep", "keep me\n");
    const std::string report = temp_ / "report.tsv";
    ASSERT_EQ(symlink(outside.c_str(), report.c_str()), 0);
    DecideSettings decide = ByVocabulary();
    decide.reportPath = report;
    const RunSummary summary = Run(decide);
    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(summary.converted, 0);
    EXPECT_EQ(ReadBytes(outside), "keep me\n");
    EXPECT_EQ(ReadBytes(input), "hy-\r\nphen\r\n");
    struct stat info {};
    ASSERT_EQ(lstat(report.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_TRUE(host_.messages[0].text.starts_with(strings::kReportNotWritten));
}

TEST_F(DecideRun, SettingsSwitchTheModeOnWithTheReportBesideThem) {
    Settings("[Decide]\r\nMode=vocabulary\r\nDictionary=none\r\n");
    Input("a.txt", "a well-known fact\r\nthe well-\r\nknown one\r\n");
    DosWorld<>::Run();
    EXPECT_EQ(Output("A.000"), "a well-known fact\r\nthe well-known\r\none\r\n");
    EXPECT_NE(ReadBytes(temp_ / "morvane-report.tsv").find("\tkeep\tdocument\tyes\t"),
              std::string::npos);
}

TEST_F(DecideRun, WithoutDecideSectionNoReportIsWritten) {
    Input("a.txt", "a hy-\r\nphen\r\n");
    DosWorld<>::Run();
    EXPECT_EQ(Output("A.000"), "a hyphen\r\n");
    EXPECT_FALSE(Exists(temp_ / "morvane-report.tsv"));
}

// A reviewed decision on a page's first line also holds where the page before reads on into
// it for its last word: both outputs follow it.
TEST_F(DecideRun, APinnedFirstLineHoldsForThePageBeforeToo) {
    Input("p1.txt", "a hy-\r\n");
    Input("p2.txt", "phen-\r\nated rest\r\n");
    host_.pattern = "*.txt";
    DecideSettings decide = ByVocabulary();
    decide.acrossFiles = true;
    EXPECT_FALSE(Run(decide).failed);
    EXPECT_EQ(Output("P1.000"), "a hyphenated\r\n");
    EXPECT_EQ(Output("P2.000"), "rest\r\n");

    decide.decisions = std::make_shared<const PinnedDecisions>(PinnedDecisions::Load(temp_.Write(
        "reviewed.tsv", std::string(DecisionReportWriter::kHeader) +
                            "\np2.txt\t1\tkeep\tdefault\tno\tphen-\tated\tphenated\n")));
    const RunSummary summary = Run(decide);
    EXPECT_EQ(Output("P1.001"), "a hyphen-ated\r\n");
    EXPECT_EQ(Output("P2.001"), "rest\r\n");
    ASSERT_TRUE(summary.reviewed);
    EXPECT_EQ(summary.reviewed->applied, 1u);
    EXPECT_TRUE(summary.reviewed->changed.empty());
}

}  // namespace
