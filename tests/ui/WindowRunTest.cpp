/*
 * Drives whole conversion runs from the main form, as a user would with keys and clicks, and
 * checks the files written, the status line and the recorded message boxes. The base fixture makes
 * the job folder, lets each subclass add files and settings through Prepare, and changes into that
 * folder before the window exists. A run happens entirely inside the click on Start, so the code
 * after it can read the results at once. Dialogs opened during a run are answered from
 * Hooks().onModal, which must therefore be set before Start.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMainWindow>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "FormTest.h"
#include "cli/CommandLine.h"
#include "fw/Application.h"
#include "fw/Controls.h"
#include "fw/Dialog.h"
#include "fw/FrameWindow.h"
#include "res/ControlIds.h"
#include "res/Resources.h"
#include "res/Strings.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"
#include "support/qt/ExpectMessage.h"
#include "support/qt/UserInput.h"
#include "ui/CMorvaneApp.h"
#include "ui/CMorvaneView.h"

namespace {

namespace fs = std::filesystem;

namespace form = res::form;
namespace existing = res::existing_output;

constexpr int kOk = fw::kIdOk;

// The split word is joined on the line where it began and the rest moves down: "hyphen-" and "ated
// word in a line." become "hyphenated" and "word in a line.".
constexpr const char* kPage = "This is a hyphen-\r\nated word in a line.\r\n";
constexpr const char* kPageConverted = "This is a hyphenated\r\nword in a line.\r\n";
// Differs from kPage so that a test with two inputs notices when one output holds the text of the
// other.
constexpr const char* kOtherPage = "An OCR-\r\nscanned page.\r\n";
constexpr const char* kOtherPageConverted = "An OCRscanned\r\npage.\r\n";
// Marks an output that was there before the run; finding it unchanged proves that the file was not
// overwritten.
constexpr const char* kOld = "old output\r\n";

// Every file of a host folder with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    // The iterator does not descend into subfolders, and the map sorts by name, so two folders
    // compare equal whatever order the host lists them in.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    }
    return files;
}

// Runs from the form started in C:\jobs\ (host c/jobs).
class WindowRun : public FormTest {
protected:
    void BeforeStart() override {
        // Made here because some tests write no file at all, and ChangeFolder below still needs
        // the folder.
        Temp().MakeDir("c/jobs");
        Prepare();
        ChangeFolder(Temp() / "c/jobs");
    }
    // Files and settings of the test, before the program starts.
    virtual void Prepare() {}

    // Opens a new store on each call, so that a check after a run does not go through an object
    // kept from before it.
    SettingsStore Settings() const { return SettingsStore(Paths().SettingsFile()); }
    std::string Job(const std::string& name) const { return Bytes("c/jobs/" + name); }
    bool JobExists(const std::string& name) const { return Exists(Temp() / ("c/jobs/" + name)); }
    // The run, with any dialogs it opens, is over when Click returns. The check on IsRunning
    // guards that, since callers look at the output files straight away.
    void Start() {
        Click(form::kStart);
        EXPECT_FALSE(View().IsRunning());
    }
};

TEST_F(WindowRun, EnterInTheFileNameBoxStartsTheRun) {
    Temp().Write("c/jobs/page.txt", kPage);
    TypePattern("page.txt");
    // The key press depends on the focus, so the test stops here if typing the pattern left it
    // elsewhere.
    ASSERT_TRUE(View().Item<fw::Control>(form::kFileNameEdit).HasFocus());
    PressKey(Qt::Key_Return);
    // With the default extension .txt the output would be PAGE.TXT, which without regard to case
    // is the input itself, so the free number 000 is taken instead.
    EXPECT_EQ(Job("PAGE.000"), kPageConverted);
    EXPECT_EQ(Job("page.txt"), kPage);
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
    EXPECT_TRUE(Hooks().messages.empty());
}

TEST_F(WindowRun, NoMatchingFileBeepsTellsAndFinishes) {
    TypePattern("*.none");
    Start();
    ExpectOnlyMessage(Hooks(), {strings::kNoFiles, res::kIdMainResource, MessageIcon::None, 1});
    // A run that finds nothing still counts as finished, unlike one whose folder cannot be listed,
    // which leaves the status as it was.
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
}

// A run that stops early says afterwards, once, which file and why, and how many were left.
TEST_F(WindowRun, StoppedRunTellsWhichFileWhyAndHowManyWereLeft) {
    Temp().Write("c/jobs/a.txt", kPage);
    Temp().Write("c/jobs/b.txt", kPage);
    Temp().Write("c/jobs/c.txt", kPage);
    FaultyFileSystem fs;
    // A nonzero result is the errno the open fails with. Asking for O_CREAT as well as the name
    // limits the fault to creating B.000, so the inputs and A.000 open normally.
    fs.openFault = [](const std::string& path, int flags) {
        return (flags & O_CREAT) && path.find("B.000") != std::string::npos ? EROFS : 0;
    };
    Start();
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
    // One message covers the whole run: a.txt is converted, b.txt fails at its output and c.txt is
    // not reached, which makes the 2 files left that the text counts.
    ASSERT_EQ(Hooks().messages.size(), 1u);
    const auto& message = Hooks().messages[0];
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.caption, strings::kAppTitle);
    // The folder as the form names it, and the system's reason in Japanese.
    EXPECT_EQ(message.text, std::string(strings::kRunProblems) +
                                "\nC:\\jobs: 読み込み専用ファイルシステムです" +
                                strings::kRunStoppedHere + "\n変換されなかったファイル: 2 個");
    EXPECT_EQ(Job("A.000"), kPageConverted);
    EXPECT_FALSE(JobExists("B.000"));
}

TEST_F(WindowRun, UnreadableFolderShowsTheListingFailureAndLeavesTheStatus) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root lists every folder";
    Temp().Write("c/jobs/a.txt", kPage);
    // Mode 0300 allows entering the folder and writing in it but not reading its list, so just the
    // listing fails.
    chmod((Temp() / "c/jobs").c_str(), 0300);
    const std::string status = TextOf(form::kStatus);
    Start();
    // Restored before the first ASSERT, which would leave the test at once and keep the folder
    // unreadable for whatever comes after.
    chmod((Temp() / "c/jobs").c_str(), 0700);
    ASSERT_EQ(Hooks().messages.size(), 1u);
    EXPECT_EQ(Hooks().messages[0].text, strings::kListFailed);
    EXPECT_EQ(Hooks().messages[0].icon, MessageIcon::None);
    EXPECT_EQ(Hooks().beeps, 0);
    EXPECT_EQ(TextOf(form::kStatus), status);
    EXPECT_FALSE(JobExists("A.000"));
}

TEST_F(WindowRun, RunWithoutTroubleSaysNothingMore) {
    Temp().Write("c/jobs/a.txt", kPage);
    Start();
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(Job("A.000"), kPageConverted);
}

TEST_F(WindowRun, FolderAndPatternTypedIntoTheBoxesCount) {
    Temp().Write("c/other/page.txt", kPage);
    Temp().Write("c/other/skip.doc", kPage);
    // Emptied first so that the typed path stands alone in the box. The capitals still reach the
    // host folder c/other, as names are matched without regard to case.
    View().Item<fw::Edit>(form::kFolderEdit).SetText("");
    Type(form::kFolderEdit, "C:\\OTHER\\");
    View().Item<fw::Edit>(form::kFileNameEdit).SetText("*.TXT");
    Start();
    EXPECT_EQ(Bytes("c/other/PAGE.000"), kPageConverted);
    // SKIP.TXT is the name skip.doc would get, being free with the default extension; its absence
    // shows that the pattern kept the file out.
    EXPECT_FALSE(Exists(Temp() / "c/other/SKIP.TXT"));
    EXPECT_EQ(TextOf(form::kFolderEdit), "C:\\OTHER\\");
}

// The opt-in hyphen forms and joins across files, from the settings that Start reads.
class WindowRunWithDecideSettings : public WindowRun {
protected:
    void Prepare() override {
        // C2 AC is the not sign in UTF-8. It ends the first file and the rest of the word opens
        // the second, so the halves meet only if joining works across files.
        Temp().Write("c/jobs/p1.txt", "a hy\xC2\xAC\r\n");
        Temp().Write("c/jobs/p2.txt", "phen b\r\n");
        SettingsStore settings = Settings();
        settings.Write(keys::kDecideHyphens, "ascii,not");
        settings.Write(keys::kDecideAcrossFiles, 1);
    }
};

TEST_F(WindowRunWithDecideSettings, StartJoinsTheNotSignAcrossFiles) {
    Start();
    EXPECT_TRUE(Hooks().messages.empty());
    // The tail "phen" moves into the first output, and the second starts at "b", without the space
    // that followed the word.
    EXPECT_EQ(Job("P1.000"), "a hyphen\r\n");
    EXPECT_EQ(Job("P2.000"), "b\r\n");
}

// The same files and settings converted from the window and by `morvane --convert`.
class WindowRunLikeTheCommandLine : public WindowRun {
protected:
    void Prepare() override {
        const std::string longLine(6000, 'x');
        // The pages gather awkward input: a lone CR, chained hyphens, Ctrl-Z, a 6000-character
        // line, a hyphen at the very end and an empty file. The literal must stay split after
        // \x1a, because the "a" and "f" of "after" are hex digits and would be read into the
        // escape.
        const std::map<std::string, std::string> pages = {
            {"page1.txt",
             "   Indented text with  two   spaces and a socio-\r\neconomic study.\r\n"
             "A second hyphen-\r\nated line\r\n  and a short indent.\r\n"},
            {"Page2.TXT",
             "Lone\rCR stays, one-\r\ntwo-\r\nthree four\r\n\x1a"
             "after Ctrl-Z\r\n"},
            {"page3.ocr", longLine + "\r\nlast line without end-"},
            {"empty.txt", ""},
        };
        for (const auto& [name, bytes] : pages) {
            Temp().Write("c/jobs/" + name, bytes);
            Temp().Write("c/cli/" + name, bytes);
        }
        // This word list entry keeps the hyphen of "socio-economic" when its halves are joined,
        // while "hyphen-" and "ated" lose theirs.
        Temp().Write("windows/morvane.lst", "socio-\r\n");
        SettingsStore settings = Settings();
        settings.WriteInt("Default", "DelColumn", 1);
        settings.WriteInt("Default", "Column", 4);
        settings.WriteInt("Default", "DelSpac3", 1);
    }
};

TEST_F(WindowRunLikeTheCommandLine, GivesTheSameBytes) {
    // Taken before the run, both to count the outputs and to show afterwards that the inputs were
    // left alone.
    const auto inputs = FolderContents(Temp() / "c/jobs");
    Start();
    ASSERT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    // Runs in this process with the same Paths(), hence the same settings and word list, but on
    // its own folder, so neither run meets the outputs of the other.
    const int status =
        cli::Main({"--convert", Temp() / "c/cli"}, Paths(), in, out, err, cli::Input::NoTerminal);
    EXPECT_EQ(status, 0) << err.str();

    const auto fromWindow = FolderContents(Temp() / "c/jobs");
    const auto fromCommandLine = FolderContents(Temp() / "c/cli");
    // Each input stays and gains one output, so 4 files become 8. Without this count, two runs
    // that both wrote nothing would also compare equal.
    EXPECT_EQ(fromWindow.size(), 2 * inputs.size());
    EXPECT_EQ(fromWindow, fromCommandLine);
    for (const auto& [name, bytes] : inputs)
        EXPECT_EQ(fromWindow.at(name), bytes) << name;
    // A fixed text guards against both ways being wrong alike. The maps are already known to be
    // equal, so checking one side is enough.
    EXPECT_EQ(fromWindow.at("PAGE1.000"),
              "Indented text with two spaces and a socio-economic\r\nstudy.\r\n"
              "A second hyphenated\r\nline\r\nand a short indent.\r\n");
}

// Mode Ask, and the output name of every input taken.
class WindowRunAsking : public WindowRun {
protected:
    void Prepare() override {
        Settings().Write(keys::kNamingMode, 1);
        Temp().Write("c/jobs/a.ocr", kPage);
        Temp().Write("c/jobs/b.ocr", kOtherPage);
        // With the default extension a.ocr and b.ocr lead to A.TXT and B.TXT, so having both there
        // makes each input raise a question.
        Temp().Write("c/jobs/A.TXT", kOld);
        Temp().Write("c/jobs/B.TXT", kOld);
    }
    void SetUp() override {
        WindowRun::SetUp();
        // Typed after the base SetUp because the form must exist. The pattern also keeps A.TXT and
        // B.TXT from being taken as inputs themselves.
        TypePattern("*.ocr");
    }
    // Answers each question with the clicks, counting the questions.
    void Answer(std::vector<int> clicks, const std::string& extension = "") {
        // The clicks and the extension are captured by value, since the handler runs during Start,
        // after Answer has returned. Path and status are noted before any click, and OK comes last
        // because it ends the dialog.
        Hooks().onModal = [this, clicks, extension](fw::Dialog& dialog) {
            ++questions_;
            asked_.push_back(
                dialog.Item<fw::Static>(existing::kPath).Widget()->toolTip().toStdString());
            statuses_.push_back(TextOf(form::kStatus));
            for (int id : clicks)
                Click(id);
            if (!extension.empty()) {
                dialog.Item<fw::Edit>(existing::kExtension).SetText("");
                Type(existing::kExtension, extension);
            }
            Click(kOk);
        };
    }
    // The fallback -1 tells a missing value from the stored modes 0 (number) and 1 (ask).
    int StoredMode() { return Settings().ReadInt(keys::kNaming, keys::kNamingMode.key, -1); }

    int questions_ = 0;
    std::vector<std::string> asked_;
    std::vector<std::string> statuses_;
};

struct AskCase : NamedCase<AskCase> {
    std::vector<int> clicks;
    std::string extension;
    std::string output;  // where a.ocr goes
    // What A.TXT holds after the run: kOld if the output went elsewhere, the converted page if it
    // was overwritten.
    std::string oldAfter;
};

class WindowRunAnswers : public WindowRunAsking, public testing::WithParamInterface<AskCase> {};

TEST_P(WindowRunAnswers, EachAnswerNamesTheOutput) {
    const AskCase& c = GetParam();
    // Narrows the run to one input, so that exactly one question is expected.
    TypePattern("a.ocr");
    Answer(c.clicks, c.extension);
    Start();
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(asked_, std::vector<std::string>{"C:\\jobs\\A.TXT"});
    EXPECT_EQ(Job(c.output), kPageConverted);
    EXPECT_EQ(Job("A.TXT"), c.oldAfter);
    EXPECT_EQ(StoredMode(), 1);
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
}

// The last case clicks no choice and only types a new extension; A.OUT is free, so no second
// question follows.
INSTANTIATE_TEST_SUITE_P(
    Ask, WindowRunAnswers,
    testing::Values(AskCase{"Numbering", {existing::kFindFree}, "", "A.000", kOld},
                    AskCase{"Overwriting", {existing::kOverwrite}, "", "A.TXT", kPageConverted},
                    AskCase{"ChangingTheExtension", {}, ".OUT", "A.OUT", kOld}),
    CaseName());

TEST_F(WindowRunAsking, DontAskStoresTheModeForTheNextFileOfTheRun) {
    Answer({existing::kFindFree, existing::kDontAsk});
    Start();
    // The answer for a.ocr stores mode 0, which the same run already obeys for b.ocr: it gets
    // B.000 without being asked about.
    EXPECT_EQ(questions_, 1);
    EXPECT_EQ(StoredMode(), 0);
    EXPECT_EQ(Job("A.000"), kPageConverted);
    EXPECT_EQ(Job("B.000"), kOtherPageConverted);
    EXPECT_EQ(Job("A.TXT"), kOld);
    EXPECT_EQ(Job("B.TXT"), kOld);
}

TEST_F(WindowRunAsking, WithoutDontAskTheQuestionComesBackAndTheStatusTellsWhatWentWhere) {
    Answer({existing::kOverwrite});
    // Copied before onModal is replaced, so the new handler can call the old one. That one raises
    // questions_, so a value of 1 beforehand means the second question.
    const auto answer = Hooks().onModal;
    Hooks().onModal = [this, answer](fw::Dialog& dialog) {
        if (questions_ == 1)
            Screenshot("selection_form_during_run", *Frame().Widget());
        answer(dialog);
    };
    Start();
    Screenshot("selection_form_after_run", *Frame().Widget());
    EXPECT_EQ(questions_, 2);
    EXPECT_EQ(asked_, (std::vector<std::string>{"C:\\jobs\\A.TXT", "C:\\jobs\\B.TXT"}));
    // During the first question no file has been reported yet, so the starting text stands; during
    // the second the line for a.ocr is still showing.
    EXPECT_EQ(statuses_, (std::vector<std::string>{strings::kStatusCorner,
                                                   "[ A.OCR ]==>[ C:\\jobs\\A.TXT ]"}));
    EXPECT_EQ(StoredMode(), 1);
    EXPECT_EQ(Job("A.TXT"), kPageConverted);
    EXPECT_EQ(Job("B.TXT"), kOtherPageConverted);
}

TEST_F(WindowRunAsking, QuestionEndedWithoutAnAnswerNumbers) {
    // Returns without clicking anything, so each dialog ends unanswered. The run then goes on as
    // if numbering had been chosen, and asks again for the next file.
    Hooks().onModal = [this](fw::Dialog&) { ++questions_; };
    Start();
    EXPECT_EQ(questions_, 2);
    EXPECT_EQ(Hooks().unansweredModals, 2);
    EXPECT_EQ(Job("A.000"), kPageConverted);
    EXPECT_EQ(Job("B.000"), kOtherPageConverted);
    EXPECT_EQ(Job("A.TXT"), kOld);
}

TEST_F(WindowRunAsking, SecondStartDuringTheRunIsRefused) {
    Hooks().onModal = [this](fw::Dialog&) {
        ++questions_;
        EXPECT_TRUE(View().IsRunning());
        View().Item<fw::Button>(form::kStart).Click();
        user::Key(*View().Item<fw::Control>(form::kFileNameEdit).Widget(), Qt::Key_Return);
        Click(existing::kFindFree);
        Click(kOk);
    };
    Start();
    EXPECT_EQ(questions_, 2);
    // Two questions, each with one refused click and one refused Return key, give 4 beeps.
    EXPECT_EQ(Hooks().beeps, 4);
    EXPECT_EQ(Job("A.000"), kPageConverted);
    EXPECT_EQ(Job("B.000"), kOtherPageConverted);
    // A second run would find the number 000 taken and go on to 001.
    EXPECT_FALSE(JobExists("A.001"));
    EXPECT_FALSE(JobExists("B.001"));
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
}

TEST_F(WindowRunAsking, ClosingTheMainWindowWaitsForTheEndOfTheRun) {
    Hooks().onModal = [this](fw::Dialog&) {
        ++questions_;
        // The exit command arrives while the question is open; the window must stay visible, and
        // it closes only once both files are done.
        Frame().RouteCommand(fw::Application::kIdAppExit);
        EXPECT_TRUE(Frame().Widget()->isVisible());
        Click(existing::kFindFree);
        Click(kOk);
    };
    // Without this the last check could pass on a window that was never shown.
    ASSERT_TRUE(Frame().Widget()->isVisible());
    Start();
    EXPECT_EQ(questions_, 2);
    EXPECT_EQ(Job("A.000"), kPageConverted);
    EXPECT_EQ(Job("B.000"), kOtherPageConverted);
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
    EXPECT_FALSE(Frame().Widget()->isVisible());
}

// Two inputs listed in C:\jobs\, and a subfolder holding files of the same names.
class WindowRunChangingFolder : public WindowRun {
protected:
    void Prepare() override {
        SettingsStore settings = Settings();
        settings.Write(keys::kNamingMode, 1);
        settings.WriteString("Default", "Ext", ".OUT");
        // The texts differ between the folders, so each output shows which folder its input was
        // read from.
        Temp().Write("c/jobs/a.txt", "top a\r\n");
        Temp().Write("c/jobs/b.txt", "top b\r\n");
        Temp().Write("c/jobs/A.OUT", kOld);
        Temp().Write("c/jobs/sub/a.txt", kPage);
        Temp().Write("c/jobs/sub/b.txt", kOtherPage);
    }
};

TEST_F(WindowRunChangingFolder, NewFolderServesTheFilesThatFollow) {
    int questions = 0;
    Hooks().onModal = [&](fw::Dialog&) {
        ++questions;
        // Changes the folder in the middle of the run. The names listed at the start are kept, so
        // both must also exist in the subfolder.
        DoubleClickOnForm(form::kFolderList, "[sub]");
        EXPECT_EQ(TextOf(form::kFolderEdit), "C:\\JOBS\\SUB\\");
        Click(existing::kOverwrite);
        Click(kOk);
    };
    TypePattern("*.txt");
    Start();
    // Only A.OUT was there beforehand; B.OUT is free, so b.txt raises no question.
    EXPECT_EQ(questions, 1);
    // a.txt was named in the old folder, then read from the new one; b.txt went wholly there.
    EXPECT_EQ(Job("A.OUT"), kPageConverted);
    EXPECT_EQ(Job("sub/B.OUT"), kOtherPageConverted);
    EXPECT_FALSE(JobExists("B.OUT"));
    EXPECT_EQ(TextOf(form::kFolderEdit), "C:\\JOBS\\SUB\\");
    EXPECT_EQ(TextOf(form::kStatus), strings::kRunFinished);
}

}  // namespace
