/*
 * Checks that a copy of the program started while another holds the instance lock ends with status
 * 0 and opens no window, and that a copy starts normally once the lock is free. Most tests hold
 * the lock themselves and run a CMorvaneApp in the same process; the last one launches the built
 * program beside a real window. The environment must be set before the lock's path is worked out,
 * and the lock held before the second copy runs.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QMainWindow>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fw/TestHooks.h"
#include "platform/InstanceLock.h"
#include "platform/ScopedEnv.h"
#include "settings/SettingsStore.h"
#include "support/StandardErrorCapture.h"
#include "support/TempDir.h"
#include "support/qt/WindowTest.h"
#include "ui/CMorvaneApp.h"

namespace {

// Points XDG_RUNTIME_DIR, where the instance lock lives, at a folder for one test, private to
// the user as a runtime folder is.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const std::string& folder) {
        // Replaces the whole mode, so group and others have no access whatever the umask left.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        // The value is copied before setenv runs, since the pointer from getenv may not outlive a
        // change of the variable.
        if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
            old_ = old;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~RuntimeFolder() {
        // An empty old_ means the variable was not set, which differs from set to "", so it is
        // removed again.
        if (old_) {
            setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
    }

private:
    std::optional<std::string> old_;
};

class SecondCopy : public testing::Test {
protected:
    SecondCopy() : runtime_(temp_.MakeDir("run")) {
        paths_.programFile = temp_ / "bin/morvane";
        paths_.windowsDir = temp_.MakeDir("windows");
        // Gives the settings file some content, so that a second copy which rewrote it could be
        // noticed.
        SettingsStore(paths_.SettingsFile()).WriteString("Recent File List", "File1", "/x/doc");
    }

    // The order of these members counts: runtime_ needs a folder made in temp_, and on the way out
    // it restores the environment before temp_ is destroyed.
    TempDir temp_;
    RuntimeFolder runtime_;
    ProgramPaths paths_;
};

TEST_F(SecondCopy, EndsWithoutAWindowOrAWordWhileAnotherRuns) {
    const std::string settings = ReadBytes(paths_.SettingsFile());
    // Name and Windows folder must match what the program uses, or the two would lock different
    // files. The object holds the lock until the test ends.
    const InstanceLock first(InstanceLock::DefaultPath("morvane", paths_.windowsDir));
    ASSERT_TRUE(first.Acquired());
    fw::test::ScopedHooks hooks;
    CMorvaneApp second(paths_);
    EXPECT_EQ(second.Main(), 0);
    EXPECT_EQ(second.MainWindow(), nullptr);
    EXPECT_TRUE(hooks->messages.empty());
    EXPECT_EQ(hooks->unansweredModals, 0);
    EXPECT_EQ(ReadBytes(paths_.SettingsFile()), settings);
}

TEST_F(SecondCopy, SaysWhyOnTheTerminalItWasStartedFrom) {
    if (!StandardErrorCapture::TerminalAvailable())
        GTEST_SKIP() << "no pseudo-terminal here";
    const InstanceLock first(InstanceLock::DefaultPath("morvane", paths_.windowsDir));
    ASSERT_TRUE(first.Acquired());
    fw::test::ScopedHooks hooks;
    StandardErrorCapture terminal(StandardErrorCapture::Kind::Terminal);
    CMorvaneApp second(paths_);
    EXPECT_EQ(second.Main(), 0);
    // A terminal turns each "\n" written to it into "\r\n", which is why the expected line ends
    // so.
    EXPECT_EQ(terminal.Finish(), "morvane: another copy is already running; this one ends\r\n");
    EXPECT_EQ(second.MainWindow(), nullptr);
    EXPECT_TRUE(hooks->messages.empty());
}

// Another user who has made the temporary lock folder first cannot let a second copy start:
// the lock then lies in the settings folder, which is the user's own.
TEST_F(SecondCopy, EndsWhileAnotherRunsEvenWhenTheTemporaryFolderIsTaken) {
    const std::string temp = temp_.MakeDir("tmp");
    const std::string taken = temp + "/morvane-" + std::to_string(geteuid());
    std::filesystem::create_directory(taken);
    std::filesystem::permissions(taken, std::filesystem::perms::all);
    // With no runtime folder the lock's place is sought under TMPDIR, where the folder for this
    // user's number already stands open to everyone.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
    const ScopedEnv tmpdir("TMPDIR", temp);
    const InstanceLock first(InstanceLock::DefaultPath("morvane", paths_.windowsDir));
    ASSERT_TRUE(first.Acquired());
    fw::test::ScopedHooks hooks;
    CMorvaneApp second(paths_);
    EXPECT_EQ(second.Main(), 0);
    EXPECT_EQ(second.MainWindow(), nullptr);
}

// The inner braces end the first lock's life before the next copy starts.
TEST_F(SecondCopy, StartsOnceTheFirstHasEnded) {
    { const InstanceLock first(InstanceLock::DefaultPath("morvane", paths_.windowsDir)); }
    fw::test::ScopedHooks hooks;
    CMorvaneApp next(paths_);
    EXPECT_TRUE(next.InitInstance());
    EXPECT_NE(next.MainWindow(), nullptr);
}

// The real program beside the fixture's, which holds the lock in the same runtime folder. It is
// found beside the test program's build folder; had it not ended by itself, `timeout` would end
// it with status 124.
using SecondProgram = WindowTest;

TEST_F(SecondProgram, EndsAtOnceAndSilently) {
    char self[4096] = {};
    // readlink writes no closing zero; the zeroed buffer and the size less one provide it.
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // Going up twice drops the program's name and its folder: build/tests/x leads to
    // build/src/morvane.
    const std::filesystem::path program =
        std::filesystem::path(self).parent_path().parent_path() / "src" / "morvane";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << program << " is not built";
    const std::string settings = ReadBytes(Paths().SettingsFile());
    const std::string out = Temp() / "out.txt";
    const std::string err = Temp() / "err.txt";
    const std::string command = "cd '" + DriveC() + "' && XDG_RUNTIME_DIR='" + Temp() / "run" +
                                "' MORVANE_WINDIR='" + Paths().windowsDir +
                                "' QT_QPA_PLATFORM=offscreen timeout 60 '" + program.string() +
                                "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    // system returns a wait status, and the exit code in it means something only if the program
    // ended by itself.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(out), "");
    // Standard error is a file here, so the notice the terminal test expects must not appear.
    EXPECT_EQ(ReadBytes(err), "");
    EXPECT_EQ(ReadBytes(Paths().SettingsFile()), settings);
    EXPECT_TRUE(Frame().Widget()->isVisible());
    Screenshot("main_window_beside_second_copy");
}

}  // namespace
