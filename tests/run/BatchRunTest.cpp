/*
 * Drives complete runs over small folders and checks the ordinary rules: which names are listed,
 * in what order they are converted, what output name each gets and which bytes come out. A test
 * writes its inputs and settings, calls Run, then reads the recorded statuses, events and summary
 * beside the files on disk. Callbacks on status and pump change the folder while a run is going
 * on, to show what is looked up again for each file. Skipped inputs let the run continue, while an
 * output that cannot be made stops it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"

namespace {

class BatchRun : public DosWorld<> {};

TEST_F(BatchRun, NoMatchingFileBeepsReportsAndFinishes) {
    Input("notes.doc", "x\r\n");
    host_.pattern = "*.TXT";
    const RunSummary summary = Run();
    // The events keep the order of beep and message, which separate counters could not show.
    EXPECT_EQ(host_.events,
              (std::vector<std::string>{"beep", std::string("message ") + strings::kNoFiles}));
    EXPECT_EQ(host_.messages.at(0).icon, MessageIcon::None);
    EXPECT_EQ(host_.statuses, std::vector<std::string>{strings::kRunFinished});
    EXPECT_EQ(summary.listed, 0);
    EXPECT_FALSE(summary.failed);
    EXPECT_EQ(host_.takes, 1);
    EXPECT_EQ(host_.shows, 1);
}

// A folder that does not exist takes the same path as one without a match: a beep and a normal
// finish. A folder that exists but cannot be read is a failure instead.
TEST_F(BatchRun, MissingFolderIsAnEmptyListing) {
    host_.folder = "D:\\NOWHERE\\";
    const RunSummary summary = Run();
    EXPECT_EQ(summary.listed, 0);
    EXPECT_EQ(host_.beeps, 1);
    EXPECT_EQ(host_.statuses, std::vector<std::string>{strings::kRunFinished});
}

TEST_F(BatchRun, ConvertsInAscendingOrderIgnoringCase) {
    // Names are compared in upper case. There 'B' (0x42) comes before '_' (0x5F), so AB precedes
    // A_; in lower case 'b' (0x62) would come after it. '.' (0x2E) sorts before '2' (0x32), which
    // puts B.TXT ahead of B2.TXT.
    for (const char* name : {"c.TXT", "ab.txt", "B2.txt", "A_.txt", "b.txt"})
        Input(name, std::string(name) + "\r\n");
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses, (std::vector<std::string>{
                                  "[ AB.TXT ]==>[ D:\\AB.000 ]",
                                  "[ A_.TXT ]==>[ D:\\A_.000 ]",
                                  "[ B.TXT ]==>[ D:\\B.000 ]",
                                  "[ B2.TXT ]==>[ D:\\B2.000 ]",
                                  "[ C.TXT ]==>[ D:\\C.000 ]",
                                  strings::kRunFinished,
                              }));
    EXPECT_EQ(summary.listed, 5);
    EXPECT_EQ(summary.converted, 5);
    EXPECT_EQ(Output("AB.000"), "ab.txt\r\n");
    EXPECT_EQ(Output("A_.000"), "A_.txt\r\n");
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(BatchRun, LeavesHiddenSystemAndFolderNamesAlone) {
    Input(".hidden.txt", "h\r\n");
    temp_.MakeDir("data/dir.txt");
    // Opening a pipe that has no writer would block, so a pipe must be left out while listing,
    // before anything tries to read it.
    ASSERT_EQ(mkfifo(Data("pipe.txt").c_str(), 0600), 0);
    Input("real.txt", "r\r\n");
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses,
              (std::vector<std::string>{"[ REAL.TXT ]==>[ D:\\REAL.000 ]", strings::kRunFinished}));
    EXPECT_EQ(summary.listed, 1);
    EXPECT_FALSE(Exists(Data(".HIDDEN.000")));
    EXPECT_FALSE(Exists(Data("DIR.000")));
    EXPECT_FALSE(Exists(Data("PIPE.000")));
}

TEST_F(BatchRun, UpperCasedNameFindsItsLowerCaseFile) {
    // The split word is completed on the first line, and the rest of the second line moves up
    // without its leading blank. The line count stays at two.
    Input("read.txt", "This is a hyphen-\r\nated word in a line.\r\n");
    Run();
    EXPECT_EQ(host_.statuses.at(0), "[ READ.TXT ]==>[ D:\\READ.000 ]");
    EXPECT_EQ(Output("READ.000"), "This is a hyphenated\r\nword in a line.\r\n");
}

// Both files show the same upper-cased name, so the statuses cannot prove that each was read. The
// contents can: the upper-case spelling comes first, and the second output moves on to 001.
TEST_F(BatchRun, NamesDifferingOnlyInCaseAreEachConvertedOnce) {
    Input("read.txt", "lower\r\n");
    Input("READ.TXT", "upper\r\n");
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses,
              (std::vector<std::string>{"[ READ.TXT ]==>[ D:\\READ.000 ]",
                                        "[ READ.TXT ]==>[ D:\\READ.001 ]", strings::kRunFinished}));
    EXPECT_EQ(Output("READ.000"), "upper\r\n");
    EXPECT_EQ(Output("READ.001"), "lower\r\n");
    EXPECT_EQ(summary.converted, 2);
}

struct BytesCase : NamedCase<BytesCase> {
    std::string input;
    std::string expected;
};

class BatchRunBytes : public DosWorld<testing::TestWithParam<BytesCase>> {};

TEST_P(BatchRunBytes, WritesTheExpectedBytes) {
    Input("in.txt", GetParam().input);
    const RunSummary summary = Run();
    EXPECT_EQ(summary.converted, 1);
    EXPECT_EQ(Output("IN.000"), GetParam().expected);
}

// One read takes at most 5119 characters, and a piece that came without its line end is given one.
// So 6000 letters become lines of 5119 and 881. A line of exactly 5119 fills the read before its
// CR LF, which then arrives alone as an empty line. A hyphen at the end of the last line is
// dropped and the line stays open, because the join waits for a word that never comes. Byte 0x1A
// ends the input wherever it stands, and the text before it still gets its line end.
const BytesCase kBytesCases[] = {
    {"CrLfStaysCrLf", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
    {"JoinsHyphenatedWords", "a hyphen-\r\nated word\r\n", "a hyphenated\r\nword\r\n"},
    {"LoneCrIsAByte", "a\rb\r\n", "a\rb\r\n"},
    {"CtrlZEndsTheInput", "one\r\n\x1atwo\r\n", "one\r\n"},
    {"CtrlZInsideALine", "one\x1a\r\n", "one\r\n"},
    {"LastLineGetsItsLineEnd", "last", "last\r\n"},
    {"HyphenatedLastLineEndsOpen", "the end-", "the end"},
    {"EmptyInputEmptyOutput", "", ""},
    {"LongLineIsSplitInReads", std::string(6000, 'x'),
     std::string(5119, 'x') + "\r\n" + std::string(881, 'x') + "\r\n"},
    {"LineOfTheReadSizeGivesAnExtraEmptyLine", std::string(5119, 'y') + "\r\n",
     std::string(5119, 'y') + "\r\n\r\n"},
    {"ShiftJisPassesThrough", "\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7\r\n",
     "\x93\xfa\x96\x7b\x8c\xea\x82\xc5\x82\xb7\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Run, BatchRunBytes, testing::ValuesIn(kBytesCases), CaseName());

// The line-by-line way of the opt-in features, with forms that these inputs do not hold and
// with joins across files, gives the same bytes as the default way in chunks.
class BatchRunBytesLineByLine : public BatchRunBytes {};

TEST_P(BatchRunBytesLineByLine, WritesTheExpectedBytes) {
    // With a single input there is no next file to join to, so the open last line must come out
    // exactly as it does by default.
    Settings("[Decide]\r\nHyphens=ascii,not,u2010\r\nAcrossFiles=1\r\n");
    Input("in.txt", GetParam().input);
    const RunSummary summary = Run();
    EXPECT_EQ(summary.converted, 1);
    EXPECT_EQ(Output("IN.000"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Run, BatchRunBytesLineByLine, testing::ValuesIn(kBytesCases), CaseName());

TEST_F(BatchRun, ExceptionWordsKeepTheirHyphenAndAreClearedAtTheEnd) {
    Words("socio-\r\n");
    // Both lines end in a hyphen and both are joined. The listed "socio-" keeps its hyphen in
    // "socio-economic", while "hyphen-" loses it in "hyphenated".
    Input("a.txt", "a socio-\r\neconomic study\r\nhyphen-\r\nated\r\n");
    Run();
    EXPECT_EQ(Output("A.000"), "a socio-economic\r\nstudy\r\nhyphenated\r\n");
    EXPECT_TRUE(host_.words.IsEmpty());
}

// A small file is one chunk.
TEST_F(BatchRun, PumpsDuringEveryFile) {
    Input("a.txt", "1\r\n2\r\n3\r\n");
    Input("b.txt", std::string(6000, 'x'));
    Run();
    // Three lines in one file and two reads in the other still make one pump each, so the count
    // follows chunks and not lines.
    EXPECT_EQ(host_.pumps, 2);
}

TEST_F(BatchRun, InputThatCannotBeOpenedIsSkippedSilently) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        Input(name, std::string(name) + "\r\n");
    // The status is shown after the folder was listed and before the input is opened. Removing the
    // file here gives a name that was listed but can no longer be opened.
    host_.onStatus = [this](const std::string& status) {
        if (status.starts_with("[ B.TXT ]"))
            std::remove(Data("b.txt").c_str());
    };
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses, (std::vector<std::string>{
                                  "[ A.TXT ]==>[ D:\\A.000 ]",
                                  "[ B.TXT ]==>[ D:\\B.000 ]",
                                  "[ C.TXT ]==>[ D:\\C.000 ]",
                                  strings::kRunFinished,
                              }));
    // The status had already named this output, yet nothing may be created for an input that did
    // not open.
    EXPECT_FALSE(Exists(Data("B.000")));
    EXPECT_EQ(Output("C.000"), "c.txt\r\n");
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(summary.converted, 2);
    EXPECT_TRUE(host_.messages.empty());
}

TEST_F(BatchRun, UnreadableInputIsSkipped) {
    // Permission bits do not hold root back, so the file would be converted.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Input("a.txt", "a\r\n");
    chmod(Input("b.txt", "b\r\n").c_str(), 0);
    const RunSummary summary = Run();
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(summary.converted, 1);
    EXPECT_FALSE(Exists(Data("B.000")));
}

TEST_F(BatchRun, InputReplacedByAPipeIsSkippedWithoutWaiting) {
    Input("a.txt", "a\r\n");
    Input("b.txt", "b\r\n");
    host_.onStatus = [this](const std::string& status) {
        if (status.starts_with("[ A.TXT ]")) {
            std::remove(Data("a.txt").c_str());
            // The name passed the listing as a plain file and is a pipe by the time it is opened.
            // A plain blocking open would wait for a writer and hang the test.
            ASSERT_EQ(mkfifo(Data("a.txt").c_str(), 0600), 0);
        }
    };
    const RunSummary summary = Run();
    EXPECT_EQ(summary.skipped, 1);
    EXPECT_EQ(Output("B.000"), "b\r\n");
}

// Opening a pipe would make the run wait for ever: a name held by one counts as taken.
TEST_F(BatchRun, OutputNameHeldByAPipeIsNumbered) {
    Input("foo.dat", "text\r\n");
    // The pipe is not listed as an input either, which is why the summary counts one conversion.
    ASSERT_EQ(mkfifo(Data("FOO.TXT").c_str(), 0600), 0);
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses.at(0), "[ FOO.DAT ]==>[ D:\\FOO.000 ]");
    EXPECT_EQ(Output("FOO.000"), "text\r\n");
    EXPECT_EQ(summary.converted, 1);
}

TEST_F(BatchRun, OutputThatCannotBeCreatedStopsTheRun) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        Input(name, std::string(name) + "\r\n");
    FaultyFileSystem fs;
    fs.openFault = [](const std::string& path, int flags) {
        // O_CREAT limits the fault to creating the output, so checks and reads of the same name
        // work as usual.
        return (flags & O_CREAT) && path.find("B.000") != std::string::npos ? EACCES : 0;
    };
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses, (std::vector<std::string>{
                                  "[ A.TXT ]==>[ D:\\A.000 ]",
                                  "[ B.TXT ]==>[ D:\\B.000 ]",
                                  strings::kRunFinished,
                              }));
    EXPECT_EQ(Output("A.000"), "a.txt\r\n");
    for (const char* name : {"B.000", "C.000", "D.000", "E.000"})
        EXPECT_FALSE(Exists(Data(name))) << name;
    EXPECT_TRUE(summary.stopped);
    EXPECT_EQ(summary.converted, 1);
    // B.TXT and the three files after it: five listed less one converted.
    EXPECT_EQ(summary.NotConverted(), 4);
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].outcome, FileOutcome::Stopped);
    // The folder is named and not the file, since permission to create a name belongs to the
    // folder.
    EXPECT_EQ(summary.problems[0].problemPath, data_);
    EXPECT_EQ(summary.problems[0].reason, std::strerror(EACCES));
    EXPECT_TRUE(host_.messages.empty());
    EXPECT_EQ(host_.shows, 1);
}

TEST_F(BatchRun, NoFreeNameStopsTheRunAfterTheResolversMessage) {
    Input("a.txt", "a\r\n");
    // Takes every three-digit number from A.000 to A.999. A.TXT is the input itself, so no name is
    // left to try.
    for (int i = 0; i < 1000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "A.%03d", i);
        Input(name, "");
    }
    Input("b.txt", "b\r\n");
    // Without this pattern the thousand files would be inputs too.
    host_.pattern = "*.TXT";
    const RunSummary summary = Run();
    EXPECT_EQ(host_.statuses,
              (std::vector<std::string>{"[ A.TXT ]==>[  ]", strings::kRunFinished}));
    EXPECT_EQ(host_.events, (std::vector<std::string>{
                                "beep", std::string("message ") + strings::kOutputNotCreated}));
    EXPECT_FALSE(Exists(Data("B.000")));
    EXPECT_TRUE(summary.stopped);
}

TEST_F(BatchRun, OverwriteModeNeverDestroysTheInput) {
    // The output name FOO.TXT and the input foo.txt differ in case alone. They count as the same
    // file, so the overwrite gives way to a number.
    Settings("[Filename]\nMode=2\n");
    const std::string text = "keep-\r\nme whole\r\n";
    Input("foo.txt", text);
    const RunSummary summary = Run();
    EXPECT_EQ(ReadBytes(Data("foo.txt")), text);
    EXPECT_EQ(Output("FOO.000"), "keepme\r\nwhole\r\n");
    EXPECT_EQ(summary.converted, 1);
}

TEST_F(BatchRun, ChangingToTheInputsOwnExtensionNeverDestroysTheInput) {
    Settings("[Filename]\nMode=1\n");
    const std::string text = "keep me\r\n";
    Input("foo.txt", text);
    // One answer is enough: when the chosen extension leads back to the input, the run takes a
    // number without asking again.
    host_.answers.push_back({ExistingOutputChoice::ChangeExtension, ".TXT"});
    Run();
    EXPECT_EQ(ReadBytes(Data("foo.txt")), text);
    EXPECT_EQ(Output("FOO.000"), text);
}

TEST_F(BatchRun, ReadsTheFolderAndNamingForEveryFileButOptionsOnce) {
    temp_.MakeDir("data/other");
    Input("a.txt", "  one\r\n");
    Input("b.txt", "  two\r\n");
    Input("other/b.txt", "  other\r\n");
    // While the first file is converted, the user moves to another folder and changes options.
    host_.onPump = [this] {
        // Acts on the first pump alone, while a.txt is being converted and its output name is
        // settled. b.txt still comes from the first listing but is opened in the new folder and
        // gets the new extension. The blanks that stay in front of its text show that DelAll was
        // not taken up in the middle of the run.
        if (host_.pumps == 1) {
            host_.folder = "D:\\OTHER\\";
            Settings("[Default]\nDelAll=1\nExt=.OUT\n");
        }
    };
    Run();
    EXPECT_EQ(Output("A.000"), "  one\r\n");
    EXPECT_EQ(Output("other/B.OUT"), "  other\r\n");
    EXPECT_FALSE(Exists(Data("B.OUT")));
}

}  // namespace
