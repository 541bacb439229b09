/*
 * Checks how the paths of the settings, word list and help files follow from two values, the
 * program file's path and the settings folder. The first tests build ProgramPaths from these two
 * directly, while the last ones let FromEnvironment find them in the running process and its
 * variables. The word list test works with real files, because there the answer depends on what
 * exists on disk.
 */
#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

TEST(ProgramPaths, NamesFollowTheProgramFile) {
    struct Case {
        const char* programFile;
        const char* stem;
        const char* settings;
        const char* wordList;
        const char* defaultList;
        const char* help;
    };
    // The stem loses only its last extension, so my.prog.exe gives my.prog. The dot that starts
    // .hidden begins no extension, TOOL. loses its bare dot, and dots in folder names do not
    // count. Installed files lie in share/morvane next to the program's folder, whatever that
    // folder or the program is called: /opt/win/MORVANE.EXE leads to /opt/share/morvane. A program
    // directly in the root has no folder above it and gets /share/morvane.
    const Case cases[] = {
        {"/opt/win/MORVANE.EXE", "MORVANE", "/cfg/MORVANE.INI", "/cfg/MORVANE.lst",
         "/opt/share/morvane/MORVANE.lst", "/opt/share/morvane/MORVANE.HLP"},
        {"/usr/bin/morvane", "morvane", "/cfg/morvane.INI", "/cfg/morvane.lst",
         "/usr/share/morvane/morvane.lst", "/usr/share/morvane/morvane.HLP"},
        {"/opt/bin/my.prog.exe", "my.prog", "/cfg/my.prog.INI", "/cfg/my.prog.lst",
         "/opt/share/morvane/my.prog.lst", "/opt/share/morvane/my.prog.HLP"},
        {"/a.d/bin/prog", "prog", "/cfg/prog.INI", "/cfg/prog.lst", "/a.d/share/morvane/prog.lst",
         "/a.d/share/morvane/prog.HLP"},
        {"/opt/bin/.hidden", ".hidden", "/cfg/.hidden.INI", "/cfg/.hidden.lst",
         "/opt/share/morvane/.hidden.lst", "/opt/share/morvane/.hidden.HLP"},
        {"/opt/bin/TOOL.", "TOOL", "/cfg/TOOL.INI", "/cfg/TOOL.lst", "/opt/share/morvane/TOOL.lst",
         "/opt/share/morvane/TOOL.HLP"},
        {"/morvane", "morvane", "/cfg/morvane.INI", "/cfg/morvane.lst",
         "/share/morvane/morvane.lst", "/share/morvane/morvane.HLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.programFile);
        const ProgramPaths paths{c.programFile, "/cfg"};
        EXPECT_EQ(paths.Stem(), c.stem);
        EXPECT_EQ(paths.SettingsFile(), c.settings);
        EXPECT_EQ(paths.WordListFile(), c.wordList);
        EXPECT_EQ(paths.DefaultWordListFile(), c.defaultList);
        EXPECT_EQ(paths.HelpFile(), c.help);
    }
}

// The user's list is read once it exists; until then the installed one.
TEST(ProgramPaths, WordListToReadFallsBackToTheInstalledList) {
    TempDir temp;
    // The program file itself is never made; only its path matters for finding the installed list.
    const ProgramPaths paths{temp / "prefix/bin/morvane", temp.MakeDir("cfg")};
    const std::string installed = temp.Write("prefix/share/morvane/morvane.lst", "socio-\r\n");
    ASSERT_EQ(paths.DefaultWordListFile(), installed);

    EXPECT_EQ(paths.WordListToRead(), installed) << "no own list";
    ASSERT_EQ(::symlink((temp / "cfg/nowhere").c_str(), paths.WordListFile().c_str()), 0);
    EXPECT_EQ(paths.WordListToRead(), installed) << "a dangling link";
    // The link has to go first, since writing through it could create cfg/nowhere instead of a
    // list of the user's own.
    ASSERT_EQ(::unlink(paths.WordListFile().c_str()), 0);
    // Existence decides and not content, so a user who has emptied the list does not get the
    // installed one back.
    temp.Write("cfg/morvane.lst", "");
    EXPECT_EQ(paths.WordListToRead(), paths.WordListFile()) << "an own list, even empty";
}

TEST(ProgramPaths, ProgramFileIsTheRunningExecutable) {
    const ProgramPaths paths = ProgramPaths::FromEnvironment();
    EXPECT_EQ(paths.programFile, std::filesystem::canonical("/proc/self/exe").string());
    // Ties the test to the name of its own executable: building it under another name makes this
    // line fail.
    EXPECT_EQ(paths.Stem(), "test_platform");
}

TEST(ProgramPaths, WindowsFolderComesFromTheEnvironment) {
    using Env = std::optional<std::string>;
    struct Case {
        const char* name;
        Env windir, xdg, home;
        const char* expected;
    };
    // MORVANE_WINDIR is taken as it stands, XDG_CONFIG_HOME gets /morvane added and HOME gets
    // /.config/morvane. An empty variable counts as unset, and a relative XDG_CONFIG_HOME is
    // passed over, as the XDG convention asks.
    const Case cases[] = {
        {"WindirFirst", "/win", "/xdg", "/home/u", "/win"},
        {"EmptyWindirIgnored", "", "/xdg", "/home/u", "/xdg/morvane"},
        {"XdgWithoutWindir", std::nullopt, "/xdg", "/home/u", "/xdg/morvane"},
        {"HomeConfig", std::nullopt, std::nullopt, "/home/u", "/home/u/.config/morvane"},
        {"EmptyXdgIgnored", std::nullopt, "", "/home/u", "/home/u/.config/morvane"},
        {"RelativeXdgIgnored", std::nullopt, "rel/cfg", "/home/u", "/home/u/.config/morvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are controlled in every case, so the environment of whoever runs the
        // tests cannot change the outcome.
        ScopedEnv windir("MORVANE_WINDIR", c.windir);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(ProgramPaths::FromEnvironment().windowsDir, c.expected);
    }
}

}  // namespace
