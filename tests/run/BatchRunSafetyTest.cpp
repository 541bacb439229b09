/*
 * Runs whole batches over folders set up so that a careless output would destroy or expose
 * something, then compares the bytes, names and permissions on disk with what must have survived.
 * The table-driven tests repeat one situation under several naming modes, or with several kinds of
 * link or bad output path. Others step into a run through callbacks of the faulty file system, to
 * take a name or raise a signal at a chosen moment. The last tests make the listing itself fail,
 * which must end the run before any file is touched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/TemporaryFiles.h"
#include "res/Strings.h"
#include "support/DosWorld.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"

// What a run may never do to the files it finds: replace an input, write through a link, leave
// part of an output under a final name, or widen who may read it.
namespace {

class BatchRunSafety : public DosWorld<> {
protected:
    // Uses lstat, which looks at the entry itself; stat would follow the link and describe its
    // target. A missing name also gives false, so the test reads the output first to know that it
    // exists.
    bool IsLink(const std::string& path) const {
        struct stat info {};
        return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    }
};

struct ModeCase : NamedCase<ModeCase> {
    std::string ini;
    std::vector<ExistingOutputAnswer> answers;
    bool noted;  // the host is told that an input's name was numbered instead
};

const ExistingOutputAnswer kNumber{ExistingOutputChoice::FindFreeNumber, ""};
const ExistingOutputAnswer kOverwrite{ExistingOutputChoice::Overwrite, ""};
const ExistingOutputAnswer kToTxt{ExistingOutputChoice::ChangeExtension, ".TXT"};

// A note is due when the mode or the answer picked A.TXT and the run had to number the output in
// spite of it. Where a number was asked for anyway, there is nothing to tell.
const ModeCase kModeCases[] = {
    {"FindFreeNumber", "", {}, false},
    {"Overwrite", "[Filename]\nMode=2\n", {}, true},
    {"AskAnsweredNumber", "[Filename]\nMode=1\n", {kNumber, kNumber}, false},
    {"AskAnsweredOverwrite", "[Filename]\nMode=1\n", {kOverwrite, kOverwrite}, true},
    {"AskAnsweredTheInputsExtension", "[Filename]\nMode=1\n", {kToTxt, kToTxt}, true},
};

class InputsOfTheRun : public BatchRunSafety, public testing::WithParamInterface<ModeCase> {};

// A.DAT's output would be A.TXT, which the run has listed and not converted yet.
TEST_P(InputsOfTheRun, AreNeverReplacedInAnyMode) {
    const ModeCase& c = GetParam();
    Settings(c.ini);
    host_.answers.assign(c.answers.begin(), c.answers.end());
    Input("A.DAT", "dat-\r\na\r\n");
    Input("A.TXT", "txt\r\n");

    const RunSummary summary = Run();

    EXPECT_EQ(ReadBytes(Data("A.DAT")), "dat-\r\na\r\n");
    EXPECT_EQ(ReadBytes(Data("A.TXT")), "txt\r\n");
    EXPECT_EQ(Output("A.000"), "data\r\n");
    EXPECT_EQ(Output("A.001"), "txt\r\n");
    EXPECT_EQ(summary.converted, 2);
    EXPECT_EQ(!host_.notes.empty(), c.noted);
    for (const RecordingHost::Note& note : host_.notes) {
        EXPECT_EQ(note.takenPath, "D:\\A.TXT");
        EXPECT_EQ(note.reason, NumberedBecause::ListedInput);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, InputsOfTheRun, testing::ValuesIn(kModeCases), CaseName());

// The second run lists READ.000 and read.txt, in that order. READ.000 would become READ.TXT, which
// is an input, and 000 is in use, so it goes to READ.001. read.txt then gets READ.002. Overwrite
// mode changes none of this, because both existing names are inputs of that run.
TEST_F(BatchRunSafety, ARunAgainNeverReplacesTheOutputsOfTheLastRun) {
    Settings("[Filename]\nMode=2\n");
    Input("read.txt", "read\r\n");
    Run();
    ASSERT_EQ(Output("READ.000"), "read\r\n");
    // Replaces the first run's output with other bytes, so that a second conversion written over
    // it would show.
    Input("READ.000", "edited by hand\r\n");
    Run();
    EXPECT_EQ(ReadBytes(Data("read.txt")), "read\r\n");
    EXPECT_EQ(Output("READ.000"), "edited by hand\r\n");
    EXPECT_EQ(Output("READ.001"), "edited by hand\r\n");
    EXPECT_EQ(Output("READ.002"), "read\r\n");
}

struct LinkCase : NamedCase<LinkCase> {
    std::string ini;
    std::vector<ExistingOutputAnswer> answers;
    const char* output;  // where the conversion goes
};

const LinkCase kLinkCases[] = {
    {"FindFreeNumber", "", {}, "FOO.000"},
    {"Overwrite", "[Filename]\nMode=2\n", {}, "FOO.TXT"},
    {"AskAnsweredOverwrite", "[Filename]\nMode=1\n", {kOverwrite}, "FOO.TXT"},
};

enum class Link { Symbolic, Dangling, Hard };

std::string NameOf(Link kind) {
    switch (kind) {
        case Link::Symbolic:
            return "SymbolicLink";
        case Link::Dangling:
            return "DanglingLink";
        case Link::Hard:
            break;
    }
    // Hard leaves the switch for this return, so every path gives a value without a default label,
    // and a compiler can still warn about a new enumerator that has no case.
    return "HardLink";
}

class LinkAtTheOutputName : public BatchRunSafety,
                            public testing::WithParamInterface<std::tuple<LinkCase, Link>> {
protected:
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves just this helper, not
    // the test that called it.
    void MakeLink(Link kind) {
        outside_ = temp_.Write("outside/target", "outside\r\n");
        const std::string name = Data("FOO.TXT");
        switch (kind) {
            case Link::Symbolic:
                ASSERT_EQ(symlink(outside_.c_str(), name.c_str()), 0);
                break;
            // The folder "outside" exists already, since the target was written there. Opening
            // FOO.TXT for creation through this link would therefore succeed and make outside/new,
            // which is what the test looks for.
            case Link::Dangling:
                ASSERT_EQ(symlink((temp_ / "outside/new").c_str(), name.c_str()), 0);
                break;
            // A hard link shares its data with the target, so emptying and rewriting FOO.TXT in
            // place would change the file outside. lstat cannot tell it from a plain file; the
            // target's bytes are the evidence here.
            case Link::Hard:
                ASSERT_EQ(::link(outside_.c_str(), name.c_str()), 0);
                break;
        }
    }
    // Set by MakeLink, so it is empty until that has run.
    std::string outside_;
};

// An overwrite replaces the name's entry; what a link points to is never written.
TEST_P(LinkAtTheOutputName, IsNeverWrittenThrough) {
    const auto& [c, link] = GetParam();
    Settings(c.ini);
    host_.answers.assign(c.answers.begin(), c.answers.end());
    Input("foo.dat", "con-\r\nverted\r\n");
    MakeLink(link);
    // Keeps FOO.TXT out of the listing. As a listed input it could not be overwritten in any mode,
    // and the overwrite rows would end at a number instead.
    host_.pattern = "*.DAT";

    const RunSummary summary = Run();

    EXPECT_EQ(summary.converted, 1);
    EXPECT_EQ(ReadBytes(outside_), "outside\r\n");
    EXPECT_FALSE(Exists(temp_ / "outside/new"));
    EXPECT_EQ(Output(c.output), "converted\r\n");
    // After an overwrite the name must hold a new plain file in place of the link.
    EXPECT_FALSE(IsLink(Data(c.output)));
}

INSTANTIATE_TEST_SUITE_P(Modes, LinkAtTheOutputName,
                         testing::Combine(testing::ValuesIn(kLinkCases),
                                          testing::Values(Link::Symbolic, Link::Dangling,
                                                          Link::Hard)),
                         [](const auto& row) {
                             // Joins both parts into one test name, such as OverwriteHardLink;
                             // three modes and three links give nine tests.
                             return std::string(std::get<0>(row.param).name) +
                                    NameOf(std::get<1>(row.param));
                         });

TEST_F(BatchRunSafety, NameTakenAtTheLastMomentIsNamedAgain) {
    Input("foo.dat", "mine\r\n");
    host_.pattern = "*.DAT";
    FaultyFileSystem fs;
    // Called when a finished output is about to get its final name. It puts a foreign file there
    // first and returns 0, so the rename goes ahead without an injected error and has to notice
    // the taken name itself. The second try, for FOO.000, passes untouched.
    fs.renameFault = [this](const std::string&, const std::string& to) {
        if (to == Data("FOO.TXT"))
            temp_.Write("data/FOO.TXT", "another program's\r\n");
        return 0;
    };

    const RunSummary summary = Run();

    EXPECT_EQ(summary.converted, 1);
    EXPECT_EQ(Output("FOO.TXT"), "another program's\r\n");
    EXPECT_EQ(Output("FOO.000"), "mine\r\n");
    // The file is announced twice, so the status shown last before the end names the output that
    // really exists.
    EXPECT_EQ(host_.statuses,
              (std::vector<std::string>{"[ FOO.DAT ]==>[ D:\\FOO.TXT ]",
                                        "[ FOO.DAT ]==>[ D:\\FOO.000 ]", strings::kRunFinished}));
    EXPECT_EQ(host_.reports.at(0).outputPath, "D:\\FOO.000");
}

TEST_F(BatchRunSafety, PrivateInputGivesAPrivateOutput) {
    // Fixes the mask so that the result does not depend on who runs the test. The output gets the
    // input's mode less the masked bits: 0600 stays 0600, and 0664 without 022 becomes 0644.
    const mode_t old = umask(022);
    chmod(Input("secret.txt", "s\r\n").c_str(), 0600);
    chmod(Input("open.txt", "o\r\n").c_str(), 0664);
    Run();
    // The mask belongs to the whole process, so it is put back before any assertion can leave the
    // test.
    umask(old);
    struct stat info {};
    ASSERT_EQ(stat(Data("SECRET.000").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(Data("OPEN.000").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

struct StopCase : NamedCase<StopCase> {
    std::string ini;
    std::string problemPath;  // relative to the data folder
    std::string reason;
};

class OutputThatCannotBeMade : public BatchRunSafety,
                               public testing::WithParamInterface<StopCase> {};

TEST_P(OutputThatCannotBeMade, StopsTheRunSayingWhereAndWhy) {
    const StopCase& c = GetParam();
    Input("a.txt", "a\r\n");
    Input("b.txt", "b\r\n");
    // Just the OutputFolderIsAFile row needs this file. The *.TXT pattern keeps it from being
    // listed in all rows, so two inputs remain.
    temp_.Write("data/plain", "a file\r\n");
    Settings(c.ini);
    host_.pattern = "*.TXT";

    const RunSummary summary = Run();

    EXPECT_TRUE(summary.stopped);
    EXPECT_EQ(summary.converted, 0);
    // Counts the file that met the problem and the one that was never reached.
    EXPECT_EQ(summary.NotConverted(), 2);
    ASSERT_EQ(summary.problems.size(), 1u);
    EXPECT_EQ(summary.problems[0].outcome, FileOutcome::Stopped);
    // A path that fits no drive has no host form, so the problem keeps its drive spelling. The
    // other rows give a path below the data folder.
    EXPECT_EQ(summary.problems[0].problemPath,
              c.problemPath.starts_with("D:") ? c.problemPath : Data(c.problemPath));
    EXPECT_EQ(summary.problems[0].reason, c.reason);
    EXPECT_EQ(host_.statuses.back(), strings::kRunFinished);
}

// The folder rows blame the folder; the rows with a bad extension blame the output path. "A." and
// 256 letters make a name of 258 bytes, above the usual limit of 255.
const StopCase kStopCases[] = {
    {"MissingOutputFolder", "[Regist]\nOutDir=D:\\NOPE\\\n", "NOPE", std::strerror(ENOENT)},
    {"OutputFolderIsAFile", "[Regist]\nOutDir=D:\\PLAIN\\\n", "plain", std::strerror(ENOTDIR)},
    {"ExtensionWithASlash", "[Default]\nExt=.a/b\n", "D:\\A.a/b",
     "no drive holds this output path, or it names no file"},
    {"NameTooLong", "[Default]\nExt=." + std::string(256, 'x') + "\n", "A." + std::string(256, 'x'),
     std::strerror(ENAMETOOLONG)},
};

INSTANTIATE_TEST_SUITE_P(Runs, OutputThatCannotBeMade, testing::ValuesIn(kStopCases), CaseName());

TEST_F(BatchRunSafety, OutputFolderMayBeAHostPathSpelledAsItIs) {
    temp_.MakeDir("data/Out");
    Input("a.txt", "a\r\n");
    // With and without the closing slash, the folder must lead to the same output path.
    for (const std::string& outDir : {Data("Out"), Data("Out/")}) {
        SCOPED_TRACE(outDir);
        // Overwrite mode lets the second round use A.TXT again; otherwise it would be given a
        // number and the expected status would differ.
        Settings("[Regist]\nOutDir=" + outDir + "\n[Filename]\nMode=2\n");
        Run();
        EXPECT_EQ(host_.statuses.front(), "[ A.TXT ]==>[ D:\\Out\\A.TXT ]");
        EXPECT_EQ(Output("Out/A.TXT"), "a\r\n");
        // The next round looks at the front of the list, which would still be this round's status.
        host_.statuses.clear();
    }
}

// A stop signal half-way through a file: the program ends by the signal, and neither the
// temporary file nor any final name is left behind.
TEST_F(BatchRunSafety, StopSignalLeavesNoTemporaryFileAndNoOutput) {
    // The child process starts afresh and runs up to the death test, instead of being forked from
    // a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string text;
    while (text.size() < 1'000'000)
        text += "Some OCR text with a hyphen-\r\nated word.\r\n";
    Input("big.txt", text);
    EXPECT_EXIT(
        {
            temporary_files::InstallSignalCleanup();
            FaultyFileSystem fs;
            fs.onWrite = [] { raise(SIGTERM); };
            Run();
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_EQ(FolderNames(data_), std::set<std::string>{"big.txt"});
}

TEST_F(BatchRunSafety, UnreadableFolderShowsTheListingFailure) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root lists every folder";
    Input("locked/a.txt", "a\r\n");
    // Write and search permission without read: a file inside can still be reached by name, but
    // the folder cannot be listed.
    chmod(Data("locked").c_str(), 0300);
    host_.folder = "D:\\LOCKED\\";
    host_.words.Add("kept-");

    const RunSummary summary = Run();
    // Restored before the assertions, so that the folder can be listed and removed even when one
    // of them ends the test.
    chmod(Data("locked").c_str(), 0700);

    EXPECT_TRUE(summary.failed);
    // No beep comes first, unlike for an empty listing, so the user can tell a folder that failed
    // from one with no match.
    EXPECT_EQ(host_.events,
              std::vector<std::string>{std::string("message ") + strings::kListFailed});
    EXPECT_TRUE(host_.statuses.empty());
    ASSERT_EQ(host_.reports.size(), 1u);
    EXPECT_EQ(host_.reports[0].problemPath, Data("locked"));
    EXPECT_EQ(host_.reports[0].reason, std::strerror(EACCES));
    EXPECT_TRUE(host_.words.Contains("kept-"));
}

// A listing that breaks off half-way is not taken for a smaller folder: the run stops with
// the folder and the system's reason, before any file.
TEST_F(BatchRunSafety, ListingThatBreaksOffShowsTheFailure) {
    Input("scans/a.txt", "a\r\n");
    Input("scans/b.txt", "b\r\n");
    Input("scans/c.txt", "c\r\n");
    host_.folder = "D:\\SCANS\\";
    FaultyFileSystem fs;
    fs.listingFailsFor = Data("scans");

    const RunSummary summary = Run();

    EXPECT_TRUE(summary.failed);
    EXPECT_EQ(host_.events,
              std::vector<std::string>{std::string("message ") + strings::kListFailed});
    EXPECT_TRUE(host_.statuses.empty());
    ASSERT_EQ(host_.reports.size(), 1u);
    EXPECT_EQ(host_.reports[0].problemPath, Data("scans"));
    // The reason has to be the injected I/O error, carried unchanged from the listing to the
    // report.
    EXPECT_EQ(host_.reports[0].reason, std::strerror(EIO));
}

}  // namespace
