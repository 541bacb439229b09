#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "res/Strings.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

// A few runs of the real program, as a user would type them; no terminal on standard input.
namespace {

class Executable : public testing::Test {
protected:
    // The installed word list is not ours: every run names its own, empty unless the test
    // writes words into it.
    Executable() : scans_(temp_.MakeDir("scans")), windir_(temp_.MakeDir("win")) {
        temp_.Write("words.lst", "");
    }

    int Run(const std::string& args) {
        return RunAs(args + " --words='" + temp_ / "words.lst" + "'");
    }
    // Runs the program with `args` as they are (they may redirect standard input), standard
    // output to `out` unless `stdio` redirects it. `launcher` goes before the program: a
    // display or none, a time limit.
    int RunAs(const std::string& args, const std::string& stdio = "",
              const std::string& launcher = "") {
        ProgramRun run =
            RunProgram(MORVANE_EXECUTABLE, args, windir_, temp_.Path(), stdio, launcher);
        out_ = std::move(run.out);
        err_ = std::move(run.err);
        return run.status;
    }
    std::string Scans(const std::string& relative) const { return scans_ + "/" + relative; }
    // The settings file is named after the program: morvane.INI.
    void Settings(const std::string& iniText) const {
        temp_.Write("win/" + std::filesystem::path(MORVANE_EXECUTABLE).stem().string() + ".INI",
                    iniText);
    }

    TempDir temp_;
    std::string scans_;
    std::string windir_;
    std::string out_;
    std::string err_;
};

TEST_F(Executable, Version) {
    EXPECT_EQ(Run("--version"), 0);
    EXPECT_TRUE(out_.starts_with("morvane 1.0.1\nFeatures: no window, ")) << out_;
}

TEST_F(Executable, UsageErrorExitsTwo) {
    EXPECT_EQ(Run("--convert --no-such-option"), 2);
    EXPECT_NE(err_.find("--help"), std::string::npos) << err_;
}

TEST_F(Executable, ConvertsARealFolderByteForByte) {
    temp_.Write("scans/page1.txt",
                "  The exper-\r\niment was re-\r\npeated twice.\r\n\r\nA socio-\r\neconomic "
                "view--\r\nnot more.\r\n");
    temp_.Write("scans/Page2.TXT",
                "\x93\xfa\x96\x7b\x8c\xea\x82\xcc hyphen-\r\nated \x95\xb6\x8f\xcd\r\n\x1atrailer");
    Settings("[Default]\r\nDelAll=1\r\n");
    temp_.Write("words.lst", "socio-\r\n");
    EXPECT_EQ(Run("--convert '" + scans_ + "' '*.txt'"), 0) << err_;
    EXPECT_EQ(ReadBytes(Scans("PAGE1.000")),
              "The experiment\r\nwas repeated\r\ntwice.\r\n\r\nA socio-economic\r\nview--\r\n"
              "not more.\r\n");
    EXPECT_EQ(ReadBytes(Scans("PAGE2.000")),
              "\x93\xfa\x96\x7b\x8c\xea\x82\xcc hyphenated\r\n\x95\xb6\x8f\xcd\r\n");
    EXPECT_EQ(out_, "[ PAGE1.TXT ]==>[ " + Scans("PAGE1.000") + " ]\n[ PAGE2.TXT ]==>[ " +
                        Scans("PAGE2.000") + " ]\n");
    EXPECT_EQ(err_, "");
}

TEST_F(Executable, NeverDestroysItsInputAndNeverWaitsForAnAnswer) {
    const std::string text = "hy-\r\nphen\r\n";
    temp_.Write("scans/a.txt", text);
    temp_.Write("scans/b.txt", text);
    Settings("[Filename]\nMode=2\n");
    EXPECT_EQ(Run("--convert '" + scans_ + "'"), 0) << err_;
    Settings("[Filename]\nMode=1\n");
    EXPECT_EQ(Run("--convert '" + scans_ + "' '?.txt'"), 0) << err_;
    EXPECT_EQ(ReadBytes(Scans("a.txt")), text);
    EXPECT_EQ(ReadBytes(Scans("b.txt")), text);
    EXPECT_EQ(ReadBytes(Scans("A.000")), "hyphen\r\n");
    EXPECT_EQ(ReadBytes(Scans("A.001")), "hyphen\r\n");
    EXPECT_NE(err_.find("already exists"), std::string::npos) << err_;
}

// In the build tree as after an install, the default list is found from the program's folder.
TEST_F(Executable, ReadsTheInstalledWordListWhileTheUserHasNone) {
    temp_.Write("scans/a.txt", "a socio-\r\neconomic view\r\n");
    EXPECT_EQ(RunAs("--convert '" + scans_ + "'"), 0) << err_;
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a socio-economic\r\nview\r\n");
}

// The shell's wildcard names any number of files, a name with a leading dash among them.
TEST_F(Executable, ConvertsTheFilesThatTheShellNames) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "-d.txt"})
        temp_.Write(std::string("scans/") + name, "hy-\r\nphen\r\n");
    EXPECT_EQ(RunAs("--convert --words='" + temp_ / "words.lst" + "' -- '" + scans_ + "'/*.txt"), 0)
        << err_;
    for (const char* output : {"-D.000", "A.000", "B.000", "C.000"})
        EXPECT_EQ(ReadBytes(Scans(output)), "hyphen\r\n") << output;
    EXPECT_EQ(err_, "");
}

TEST_F(Executable, NoMatchingFileExitsOne) {
    EXPECT_EQ(Run("--convert '" + scans_ + "'"), 1);
    EXPECT_EQ(err_, std::string("morvane: no file matches\n"));
}

// This program is built without the window: asked for it, it says so and where to turn.
TEST_F(Executable, WithoutTheWindowABareStartPointsToTheCommandLine) {
    EXPECT_EQ(RunAs(""), 1);
    EXPECT_EQ(out_, "");
    EXPECT_NE(err_.find("no window"), std::string::npos) << err_;
    EXPECT_NE(err_.find("morvane --convert"), std::string::npos) << err_;
}

TEST_F(Executable, StandardOutputThatCannotBeWrittenExitsOne) {
    temp_.Write("scans/a.txt", "hy-\r\nphen\r\n");
    temp_.Write("words.lst", "");
    const struct {
        const char* name;
        std::string args;
    } cases[] = {
        {"Help", "--help"},
        {"Version", "--version"},
        {"Convert", "--convert '" + scans_ + "' --words='" + temp_ / "words.lst" + "'"},
        {"Filter", "--convert - --words='" + temp_ / "words.lst" + "' <'" + Scans("a.txt") + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RunAs(c.args, ">/dev/full"), 1);
        EXPECT_NE(err_.find("morvane: writing standard output: No space left on device"),
                  std::string::npos)
            << err_;
    }
    EXPECT_EQ(ReadBytes(Scans("A.000")), "hyphen\r\n") << "the run itself went on";
}

TEST_F(Executable, FilterConvertsStandardInputToStandardOutput) {
    temp_.Write("in.txt", "A socio-\neconomic re-\r\nport\n");
    temp_.Write("words.lst", "socio-\r\n");
    Settings("[Default]\nDelSpac3=1\n");
    EXPECT_EQ(Run("--convert - <'" + temp_ / "in.txt" + "'"), 0) << err_;
    EXPECT_EQ(out_, "A socio-economic\r\nreport\r\n");
    EXPECT_EQ(err_, "");
    EXPECT_EQ(std::filesystem::directory_iterator(scans_), std::filesystem::directory_iterator())
        << "a file was named";
}

}  // namespace
