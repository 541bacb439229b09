#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ScopedEnv.h"

namespace {

TEST(ProgramPaths, NamesFollowTheProgramFile) {
    struct Case {
        const char* programFile;
        const char* stem;
        const char* settings;
        const char* wordList;
        const char* help;
    };
    const Case cases[] = {
        {"/opt/win/MORVANE.EXE", "MORVANE", "/cfg/MORVANE.INI", "/opt/win/MORVANE.lst",
         "/opt/win/MORVANE.HLP"},
        {"/usr/bin/morvane", "morvane", "/cfg/morvane.INI", "/usr/bin/morvane.lst",
         "/usr/bin/morvane.HLP"},
        {"/opt/my.prog.exe", "my.prog", "/cfg/my.prog.INI", "/opt/my.prog.lst", "/opt/my.prog.HLP"},
        {"/a.d/prog", "prog", "/cfg/prog.INI", "/a.d/prog.lst", "/a.d/prog.HLP"},
        {"/opt/.hidden", ".hidden", "/cfg/.hidden.INI", "/opt/.hidden.lst", "/opt/.hidden.HLP"},
        {"/opt/TOOL.", "TOOL", "/cfg/TOOL.INI", "/opt/TOOL.lst", "/opt/TOOL.HLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programFile);
        const ProgramPaths paths{c.programFile, "/cfg"};
        EXPECT_EQ(paths.Stem(), c.stem);
        EXPECT_EQ(paths.SettingsFile(), c.settings);
        EXPECT_EQ(paths.WordListFile(), c.wordList);
        EXPECT_EQ(paths.HelpFile(), c.help);
    }
}

TEST(ProgramPaths, ProgramFileIsTheRunningExecutable) {
    const ProgramPaths paths = ProgramPaths::FromEnvironment();
    EXPECT_EQ(paths.programFile, std::filesystem::canonical("/proc/self/exe").string());
    EXPECT_EQ(paths.Stem(), "test_platform");
}

TEST(ProgramPaths, WindowsFolderComesFromTheEnvironment) {
    using Env = std::optional<std::string>;
    struct Case {
        const char* name;
        Env windir, xdg, home;
        const char* expected;
    };
    const Case cases[] = {
        {"WindirFirst", "/win", "/xdg", "/home/u", "/win"},
        {"EmptyWindirIgnored", "", "/xdg", "/home/u", "/xdg"},
        {"XdgWithoutWindir", std::nullopt, "/xdg", "/home/u", "/xdg"},
        {"HomeConfig", std::nullopt, std::nullopt, "/home/u", "/home/u/.config"},
        {"EmptyXdgIgnored", std::nullopt, "", "/home/u", "/home/u/.config"},
        {"RelativeXdgIgnored", std::nullopt, "rel/cfg", "/home/u", "/home/u/.config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv windir("MORVANE_WINDIR", c.windir);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(ProgramPaths::FromEnvironment().windowsDir, c.expected);
    }
}

}  // namespace
