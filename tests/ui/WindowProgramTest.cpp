#include <gtest/gtest.h>

#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

// The program with its window, run as a user would type it.
namespace {

// Arguments the program does not know never open the window, whether there is a display or
// not; `timeout` only ends a window that opened by mistake.
TEST(WindowProgram, UnknownArgumentsAreUsageErrorsWithOrWithoutADisplay) {
    TempDir temp;
    const std::string windir = temp.MakeDir("win");
    const struct {
        const char* name;
        const char* launcher;
    } displays[] = {
        {"NoDisplay", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60"},
        {"Offscreen", "QT_QPA_PLATFORM=offscreen timeout 60"},
    };
    for (const auto& display : displays) {
        for (const char* args : {"--bogus", "scan.txt", "--conv", "--convert=yes", "-- --help"}) {
            SCOPED_TRACE(std::string(display.name) + " " + args);
            const ProgramRun run =
                RunProgram(MORVANE_WINDOW_PROGRAM, args, windir, temp.Path(), "", display.launcher);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find("\nTry 'morvane --help'"), std::string::npos) << run.err;
        }
    }
}

// The program built with its window says so; whether it reads hunspell dictionaries the
// command-line tests check.
TEST(WindowProgram, VersionNamesTheWindow) {
    TempDir temp;
    const ProgramRun run =
        RunProgram(MORVANE_WINDOW_PROGRAM, "--version", temp.MakeDir("win"), temp.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("morvane 1.0.1\nFeatures: window, ")) << run.out;
}

}  // namespace
