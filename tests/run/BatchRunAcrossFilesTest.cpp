/*
 * Runs batches of text pages in which a word hyphenated at the end of one file carries on in the
 * next, and compares the outputs byte by byte. With AcrossFiles=1 the rest of the word moves up
 * into the earlier output: "a hy-" and "phen b" become "a hyphen" and "b". A test writes settings,
 * word list and inputs, calls Run, then reads the outputs by their DOS names. Later tests remove,
 * change or block files while the run is under way, through the host's status callback or a
 * replaced file system. Runs with a report must give the same bytes as runs without.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/Repeated.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

struct AcrossCase : NamedCase<AcrossCase> {
    // The report test appends a key to this text, so it must be empty or end within the [Decide]
    // section with a line end.
    std::string settings;
    Files inputs;   // written in this order
    Files outputs;  // expected contents by output name
};

// Ends inside [Decide], so that tests can add further keys by appending lines.
const std::string kAcross = "[Decide]\r\nAcrossFiles=1\r\n";

// Pages of more than one chunk of the conversion.
const std::string kLongPage = Repeated("word line\r\n", 40000);

// clang-format off
const AcrossCase kAcrossCases[] = {
    {"SplitAtEachPageEnd", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "phen b\r\nc par-\r\n"}, {"p3.txt", "agraph d\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", "b\r\nc paragraph\r\n"}, {"P3.000", "d\r\n"}}},
    {"OffJoinsNothingAcrossFiles", "",
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "phen b\r\n"}},
     {{"P1.000", "a hy"}, {"P2.000", "phen b\r\n"}}},
    {"EmptyPagePassesTheJoinOn", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", ""}, {"p3.txt", "phen b\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", ""}, {"P3.000", "b\r\n"}}},
    {"BlankPagePassesTheJoinOnAndKeepsItsLines", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "\r\n  \t\r\n"}, {"p3.txt", "phen b\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", "\r\n \r\n"}, {"P3.000", "b\r\n"}}},
    {"BlankLineOpeningAPageWithTextClosesTheJoin", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "\r\nphen b\r\n"}},
     {{"P1.000", "a hy\r\n"}, {"P2.000", "phen b\r\n"}}},
    {"LastFileKeepsItsHyphenLessEnding", kAcross,
     {{"p1.txt", "a\r\n"}, {"p2.txt", "the end-\r\n"}},
     {{"P1.000", "a\r\n"}, {"P2.000", "the end"}}},
    {"ContinuationWithoutSpaceMovesWhole", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "phen\r\nnext line\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", "next line\r\n"}}},
    {"ChainThroughAPageOfOneHyphenatedWord", kAcross,
     {{"p1.txt", "a one-\r\n"}, {"p2.txt", "two-\r\n"}, {"p3.txt", "three four\r\n"}},
     {{"P1.000", "a onetwothree\r\n"}, {"P2.000", ""}, {"P3.000", "four\r\n"}}},
    {"ClosingLineIsItselfHyphenated", kAcross,
     {{"p1.txt", "a one-\r\n"}, {"p2.txt", "two three-\r\n"}, {"p3.txt", "four five\r\n"}},
     {{"P1.000", "a onetwo\r\n"}, {"P2.000", "threefour\r\n"}, {"P3.000", "five\r\n"}}},
    {"ChainOverAnEmptyPageAndAPageOfOneWord", kAcross,
     {{"p1.txt", "a one-\r\n"}, {"p2.txt", ""}, {"p3.txt", "two-\r\n"},
      {"p4.txt", "three four\r\n"}},
     {{"P1.000", "a onetwothree\r\n"}, {"P2.000", ""}, {"P3.000", ""}, {"P4.000", "four\r\n"}}},
    {"BlankPageAtTheEndOfTheRun", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "\r\n"}},
     {{"P1.000", "a hy"}, {"P2.000", "\r\n"}}},
    {"ChainWithinTheNextPage", kAcross,
     {{"p1.txt", "a one-\r\n"}, {"p2.txt", "two-\r\nthree four\r\n"}},
     {{"P1.000", "a onetwothree\r\n"}, {"P2.000", "four\r\n"}}},
    {"BlanksOpeningAPageWithTextCloseTheJoin", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "  \t\r\n \r\nphen b\r\n"}},
     {{"P1.000", "a hy\r\n"}, {"P2.000", "\r\n \r\nphen b\r\n"}}},
    {"IndentedContinuationOnTheNextPage", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "  phen b\r\n"}},
     {{"P1.000", "a hy\r\n"}, {"P2.000", " phen b\r\n"}}},
    {"PageWithoutALineEndInTheChain", kAcross,
     {{"p1.txt", "a one-\r\n"}, {"p2.txt", "two"}, {"p3.txt", "three four\r\n"}},
     {{"P1.000", "a onetwo\r\n"}, {"P2.000", ""}, {"P3.000", "three four\r\n"}}},
    {"PageTakenWholeOverSeveralChunks", kAcross,
     {{"p1.txt", "a x-\r\n"}, {"p2.txt", Repeated("ab-\r\n", 70000)}, {"p3.txt", "cd e\r\n"}},
     {{"P1.000", "a x" + Repeated("ab", 70000) + "cd\r\n"}, {"P2.000", ""}, {"P3.000", "e\r\n"}}},
    {"LongPageAfterTheJoin", kAcross,
     {{"p1.txt", "a hy-\r\n"}, {"p2.txt", "phen b\r\n" + kLongPage + "c d-\r\n"},
      {"p3.txt", "e f\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", "b\r\n" + kLongPage + "c de\r\n"},
      {"P3.000", "f\r\n"}}},
    {"ListedWordKeepsItsHyphenAcrossFiles", kAcross,
     {{"p1.txt", "a socio-\r\n"}, {"p2.txt", "economic study\r\n"}},
     {{"P1.000", "a socio-economic\r\n"}, {"P2.000", "study\r\n"}}},
    {"NotSignAcrossFiles", kAcross + "Hyphens=not\r\n",
     {{"p1.txt", "a hy\xC2\xAC\r\n"}, {"p2.txt", "phen b\r\n"}},
     {{"P1.000", "a hyphen\r\n"}, {"P2.000", "b\r\n"}}},
    // Ignoring case A.TXT, b.txt, C.txt; by bytes C.txt would come before b.txt.
    {"RunOrderIgnoresCase", kAcross,
     {{"C.txt", "words end\r\n"}, {"b.txt", "phen two-\r\n"}, {"A.TXT", "one hy-\r\n"}},
     {{"A.000", "one hyphen\r\n"}, {"B.000", "twowords\r\n"}, {"C.000", "end\r\n"}}},
};
// clang-format on

class BatchRunAcrossFiles : public DosWorld<testing::TestWithParam<AcrossCase>> {
protected:
    // Runs the case's inputs with `settings` and checks every output.
    void ExpectOutputs(const std::string& settings) {
        const AcrossCase& c = GetParam();
        Settings(settings);
        // Because of this entry "socio-" and "economic" join as "socio-economic" with the hyphen
        // kept. The list is the same for all cases, while most of them hold no listed word.
        Words("socio-\r\n");
        for (const auto& [name, bytes] : c.inputs)
            Input(name, bytes);
        const RunSummary summary = Run();
        // A page whose text all moved into an earlier output still counts as converted: its own
        // output exists and is empty.
        EXPECT_EQ(summary.converted, static_cast<int>(c.inputs.size()));
        for (const auto& [name, bytes] : c.outputs) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Output(name), bytes);
        }
    }
};

// A join reaches over pages as long as they add nothing but parts of the word: "a one-", "two-"
// and "three four" give "a onetwothree", an empty output and "four". An empty or blank page is
// passed over, but a blank line or an indent at the start of a page with text closes the join, and
// the first output ends "a hy" with a line end. If no text follows in the run, it ends "a hy"
// without one.
TEST_P(BatchRunAcrossFiles, EveryFileGetsItsOwnOutput) {
    ExpectOutputs(GetParam().settings);
}

// A report with the mode off goes through the deciding conversion, which must give the same
// bytes.
TEST_P(BatchRunAcrossFiles, AReportChangesNoByte) {
    const std::string& settings = GetParam().settings;
    // The case with the mode off has no settings at all, so the section header must be added first
    // for Report to belong to [Decide].
    ExpectOutputs(settings + (settings.empty() ? "[Decide]\r\n" : "") +
                  "Report=" + (temp_ / "report.tsv") + "\r\n");
    // Without a report file the run would not have gone the other way, and the equal bytes would
    // prove nothing.
    EXPECT_TRUE(std::filesystem::exists(temp_ / "report.tsv"));
}

INSTANTIATE_TEST_SUITE_P(Run, BatchRunAcrossFiles, testing::ValuesIn(kAcrossCases), CaseName());

// These tests bring their own inputs and events, so the fixture takes no parameter.
class BatchRunAcrossFilesBreaks : public DosWorld<> {};

// A page that cannot be opened is missing from the stream: no word is joined over it.
TEST_F(BatchRunAcrossFilesBreaks, PageThatCannotBeOpenedEndsTheJoin) {
    Settings(kAcross);
    Input("p1.txt", "a hy-\r\n");
    Input("p2.txt", "lost\r\n");
    // The text would fit the open word, so a join over the gap would show as "a hyphen" in P1.000.
    Input("p3.txt", "phen b\r\n");
    // The page is removed while P1.TXT is being named, when the run already counts on it; that is
    // why it is reported as skipped and not simply absent.
    host_.onStatus = [&](const std::string& status) {
        if (status.starts_with("[ P1.TXT ]"))
            std::remove(Data("p2.txt").c_str());
    };
    const RunSummary summary = Run();
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(Output("P1.000"), "a hy");
    EXPECT_EQ(Output("P3.000"), "phen b\r\n");
}

// The earlier output is complete, with its word, before the next file is named.
TEST_F(BatchRunAcrossFilesBreaks, OutputsAreFinishedInTheRunsOrder) {
    Settings(kAcross);
    Input("p1.txt", "a hy-\r\n");
    Input("p2.txt", "phen b\r\n");
    std::string firstWhenSecondNamed;
    // The output has to be read inside the callback: after Run both files are complete, whatever
    // order they were finished in.
    host_.onStatus = [&](const std::string& status) {
        if (status.starts_with("[ P2.TXT ]"))
            firstWhenSecondNamed = Output("P1.000");
    };
    Run();
    EXPECT_EQ(firstWhenSecondNamed, "a hyphen\r\n");
}

TEST_F(BatchRunAcrossFilesBreaks, StoppedRunKeepsTheCompletedWord) {
    Settings(kAcross);
    Input("p1.txt", "a hy-\r\n");
    Input("p2.txt", "phen b\r\n");
    FaultyFileSystem fs;
    // Only opens that may create P2.000 are refused, so both inputs can be read and P1.000 can be
    // written.
    fs.openFault = [](const std::string& path, int flags) {
        return (flags & O_CREAT) && path.find("P2.000") != std::string::npos ? EACCES : 0;
    };
    const RunSummary summary = Run();
    EXPECT_TRUE(summary.stopped);
    // The word was completed from the second page although that page never got its output. The
    // input p2.txt is still whole, so "phen" is not lost from it.
    EXPECT_EQ(Output("P1.000"), "a hyphen\r\n");
    EXPECT_EQ(Output("p2.txt"), "phen b\r\n");
}

// Reads of one file fail with EIO.
class UnreadableFile final : public FileSystem {
public:
    explicit UnreadableFile(std::string name) : name_(std::move(name)), override_(*this) {}

    // Opening works as usual; the descriptor is noted so that later reads can be told apart. The
    // slash before the name keeps out files that merely end alike, such as "xp2.txt".
    int Open(const std::string& path, int flags, mode_t mode) override {
        const int fd = FileSystem::Open(path, flags, mode);
        if (path.ends_with("/" + name_))
            fd_ = fd;
        return fd;
    }
    ssize_t Read(int fd, void* buffer, std::size_t size) override {
        if (fd == fd_) {
            // Fails the way the system call does, with errno set and -1 returned, so the caller
            // goes down its normal error path.
            errno = EIO;
            return -1;
        }
        return FileSystem::Read(fd, buffer, size);
    }
    // Read and Pread are both covered, so the file is unreadable whichever of them the run uses.
    ssize_t Pread(int fd, void* buffer, std::size_t size, off_t offset) override {
        if (fd == fd_) {
            errno = EIO;
            return -1;
        }
        return FileSystem::Pread(fd, buffer, size, offset);
    }

private:
    const std::string name_;
    // No open file has the descriptor -1, so nothing fails before the named file is opened.
    int fd_ = -1;
    // Declared last: name_ and fd_ are set before the override receives this object, and the
    // override is destroyed before them.
    FileSystemOverride override_;
};

// The earlier file ends as at a missing page; the error is the unreadable file's own.
TEST_F(BatchRunAcrossFilesBreaks, PageThatCannotBeReadEndsTheJoinAndFailsItself) {
    Settings(kAcross);
    Input("p1.txt", "a hy-\r\n");
    Input("p2.txt", "phen b\r\n");
    // Made after the inputs are written, so that it concerns the run alone.
    UnreadableFile fs("p2.txt");
    const RunSummary summary = Run();
    EXPECT_EQ(Output("P1.000"), "a hy");
    EXPECT_EQ(summary.converted, 1);
    // The unreadable page gives one problem, under its own DOS name; the page before it is
    // converted and not blamed.
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].name, "P2.TXT");
    EXPECT_EQ(summary.problems[0].outcome, FileOutcome::Failed);
}

TEST_F(BatchRunAcrossFilesBreaks, UnknownHyphenFormEndsTheRunBeforeAnyFile) {
    // Of the two forms only "dash" is unknown, and the message below names that one alone.
    Settings("[Decide]\r\nHyphens=ascii,dash\r\n");
    Input("p1.txt", "a hy-\r\n");
    const RunSummary summary = Run();
    EXPECT_TRUE(summary.failed);
    ASSERT_EQ(host_.messages.size(), 1u);
    // The file and the key are named, so that the user knows what to mend.
    EXPECT_EQ(host_.messages[0].text, std::string(strings::kUnknownHyphenForm) + "dash\n" +
                                          store_.Path() + ": [Decide] Hyphens");
    // The settings are judged before the first page, so not even a page without fault gets an
    // output.
    EXPECT_FALSE(Exists(Data("P1.000")));
}

}  // namespace

// Pages of lines that open, carry on and close words in every way give the default run's bytes
// when a report is written too.
TEST_F(BatchRunAcrossFilesBreaks, AReportChangesNoByteOfMixedPages) {
    const char* const kLines[] = {"a hy-\r\n",  "two-\r\n", "phen b\r\n", "  phen\r\n",
                                  "\r\n",       " \t\r\n",  "x -\r\n",    "dash--\r\n",
                                  "socio-\r\n", "word",     "-\r\n",      "one two three\r\n"};
    Words("socio-\r\n");
    // Inputs and outputs share a folder; the pattern keeps the second run from taking the .000
    // files of the first as pages.
    host_.pattern = "*.txt";
    // A fixed seed gives the same pages each time, so a failing round can be repeated.
    std::mt19937 random(20261220);
    for (int round = 0; round < 150; ++round) {
        // Two to five pages of zero to three lines each, so empty pages occur too. "word" has no
        // line end, so a line drawn after it continues the same line.
        std::vector<std::string> pages(2 + random() % 4);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (std::size_t n = random() % 4; n > 0; --n)
                pages[p] += kLines[random() % std::size(kLines)];
            Input("p" + std::to_string(p) + ".txt", pages[p]);
        }
        Settings(kAcross);
        Run();
        // The second run finds the .000 names taken and writes .001, which leaves both results
        // side by side for the comparison.
        Settings(kAcross + "Report=" + (temp_ / "report.tsv") + "\r\n");
        Run();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(testing::PrintToString(pages));
            const std::string name = "P" + std::to_string(p);
            EXPECT_EQ(Output(name + ".001"), Output(name + ".000")) << name;
        }
        // Clears pages and outputs: otherwise the next round's outputs would not start at .000
        // again, and p4.txt of a round of five pages would join a round of two.
        for (const auto& entry : std::filesystem::directory_iterator(Data("")))
            std::filesystem::remove(entry.path());
    }
}

// A page that changed after the page before took its start is converted whole, with and without
// a report: nothing of what it holds then is lost.
TEST_F(BatchRunAcrossFilesBreaks, PageChangedAfterItsStartWasTakenIsConvertedWhole) {
    struct Change {
        Files before;
        std::string page, now;  // p2.txt's bytes once p1.txt is converted
        // Outputs that are not fixed to one result are left out, as P3.000 is in the second
        // change.
        Files outputs;
    };
    const Change changes[] = {
        {{{"p1.txt", "a hy-\r\n"}, {"p2.txt", "phen b\r\n"}},
         "p2.txt",
         "other words\r\n",
         {{"P1.000", "a hyphen\r\n"}, {"P2.000", "other words\r\n"}}},
        {{{"p1.txt", "a one-\r\n"}, {"p2.txt", "two-\r\n"}, {"p3.txt", "three four\r\n"}},
         "p2.txt",
         "two-\r\nmore\r\n",
         // p3.txt, unchanged, is converted whole or after what p1.txt's output took of it.
         {{"P1.000", "a onetwothree\r\n"}, {"P2.000", "twomore\r\n"}}},
    };
    for (const std::string& report : {std::string(), "Report=" + (temp_ / "report.tsv") + "\r\n"}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(report + change.now);
            Settings(kAcross + report);
            for (const auto& [name, bytes] : change.before)
                Input(name, bytes);
            // When P2.TXT is named, P1.000 is already complete with the old start of the page. In
            // the first change "phen" has gone into "a hyphen", and the new "other words" must
            // come out uncut. In the second, "two" stands in P1.000 and again in "twomore".
            host_.onStatus = [&](const std::string& shown) {
                if (shown.starts_with("[ P2.TXT ]"))
                    Input(change.page, change.now);
            };
            Run();
            for (const auto& [name, bytes] : change.outputs)
                EXPECT_EQ(Output(name), bytes) << name;
            // The next change uses the same page names and expects its outputs under .000 again.
            for (const auto& entry : std::filesystem::directory_iterator(Data("")))
                std::filesystem::remove(entry.path());
        }
    }
}
