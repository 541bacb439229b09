#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "res/Strings.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"

namespace {

class CommandLine : public CliFixture {};

TEST(WantsCommandLine, OnlyTheCommandLineOptionsSelectIt) {
    const struct {
        std::vector<std::string> args;
        bool wanted;
    } cases[] = {
        {{}, false},
        {{"--convert"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version"}, true},
        {{"scan.txt"}, false},
        {{"--ini", "x", "--convert"}, true},
        {{"--", "--convert"}, false},
        {{"-geometry", "10x10"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(cli::WantsCommandLine(c.args), c.wanted);
    }
}

TEST_F(CommandLine, ConvertsEveryFileOfTheFolderAndShowsHostPaths) {
    Scan("read.txt", "This is a hyphen-\r\nated word in a line.\r\n");
    Scan("b.txt", "b\r\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(out_.str(), "[ B.TXT ]==>[ " + Scans("B.000") + " ]\n[ READ.TXT ]==>[ " +
                              Scans("READ.000") + " ]\n");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(ReadBytes(Scans("READ.000")), "This is a hyphenated\r\nword in a line.\r\n");
}

TEST_F(CommandLine, PatternPicksFilesIgnoringCase) {
    Scan("read.txt", "r\r\n");
    Scan("other.doc", "o\r\n");
    EXPECT_EQ(Main({"--convert", scans_, "*.TXT"}), 0);
    EXPECT_TRUE(Exists(Scans("READ.000")));
    EXPECT_FALSE(Exists(Scans("OTHER.000")));
}

TEST_F(CommandLine, DefaultFolderIsTheWorkingFolder) {
    Scan("a.txt", "a\r\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(scans_);
    const int status = Main({"--convert"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a\r\n");
}

TEST_F(CommandLine, RelativeFolderAndTrailingSlash) {
    Scan("a.txt", "a\r\n");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(temp_.Path());
    const int status = Main({"--convert", "scans/"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "[ A.TXT ]==>[ " + Scans("A.000") + " ]");
}

TEST_F(CommandLine, NoMatchingFileExitsOne) {
    EXPECT_EQ(Convert(), 1);
    EXPECT_EQ(err_.str(), std::string("morvane: ") + strings::kNoFiles + "\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLine, StoppedRunSaysWhereWhyAndHowManyAndExitsOne) {
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    Scan("c.txt", "c\r\n");
    FaultyFileSystem fs;
    fs.openFault = [](const std::string& path, int flags) {
        return (flags & O_CREAT) && path.find("/.B.000.") != std::string::npos ? EROFS : 0;
    };
    EXPECT_EQ(Convert(), 1);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_EQ(out_.str(), "[ A.TXT ]==>[ " + Scans("A.000") + " ]\n");
    EXPECT_EQ(err_.str(), "morvane: " + scans_ + ": " + std::strerror(EROFS) +
                              "\nmorvane: the run stopped: 2 of 3 listed files were not "
                              "converted\n");
}

TEST_F(CommandLine, SkippedFileExitsOne) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Scan("a.txt", "a\r\n");
    chmod(Scan("b.txt", "b\r\n").c_str(), 0);
    EXPECT_EQ(Convert(), 1);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_EQ(err_.str(),
              "morvane: " + Scans("b.txt") + ": " + std::strerror(EACCES) + " (skipped)\n");
}

// Reading the process's own memory from address 0 fails with an I/O error.
TEST_F(CommandLine, ReadErrorExitsOneWithTheInternalErrorOnStandardError) {
    if (!Exists("/proc/self/mem"))
        GTEST_SKIP() << "no /proc";
    Settings("[Drives]\nD=" + scans_ + "\n[Regist]\nOutDir=D:\\\n");
    EXPECT_EQ(Main({"--convert", "/proc/self", "mem"}), 1);
    EXPECT_EQ(err_.str(),
              std::string("morvane: reading /proc/self/mem: ") + std::strerror(EIO) +
                  "; no partial output was kept\nmorvane: " + strings::kInternalError +
                  "\nmorvane: the run stopped: 1 of 1 listed files were not converted\n");
    EXPECT_EQ(out_.str(), "");
    EXPECT_FALSE(Exists(Scans("MEM.TXT")));
}

TEST_F(CommandLine, FullDiskSaysSoKeepsNoPartOfTheOutputAndExitsOne) {
    std::string text;
    while (text.size() < 200'000)
        text += "Some OCR text with a hyphen-\r\nated word.\r\n";
    Scan("big.txt", text);
    FaultyFileSystem fs;
    fs.spaceLeft = 16 * 1024;
    EXPECT_EQ(Convert(), 1);
    EXPECT_EQ(err_.str(),
              "morvane: writing " + Scans("BIG.000") + ": " + std::strerror(ENOSPC) +
                  "; no partial output was kept\nmorvane: " + strings::kInternalError +
                  "\nmorvane: the run stopped: 1 of 1 listed files were not converted\n");
    EXPECT_EQ(ReadBytes(Scans("big.txt")), text);
    EXPECT_EQ(FolderNames(scans_), std::set<std::string>{"big.txt"});
}

TEST_F(CommandLine, FolderThatIsNotAFolderExitsOne) {
    const std::string file = Scan("scan.txt", "x\r\n");
    EXPECT_EQ(Main({"--convert", file}), 1);
    EXPECT_NE(err_.str().find("is not a folder"), std::string::npos) << err_.str();
    EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLine, UsageErrorsExitTwoWithAHint) {
    const std::vector<std::vector<std::string>> cases = {
        {"--convert", "--bogus"}, {"--convert", "a", "b", "c"},    {"--convert", "--ini"},
        {"--convert", "--words"}, {"--convert", ".", "sub/*.txt"}, {"--bogus", "--convert"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(Main(args), 2);
        EXPECT_EQ(out_.str(), "");
        const std::string err = err_.str();
        EXPECT_TRUE(err.starts_with("morvane: ")) << err;
        EXPECT_TRUE(err.ends_with("\nTry 'morvane --help' for more information.\n")) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    }
}

TEST_F(CommandLine, HelpDescribesUsageOptionsAndExitStatuses) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Main({option}), 0);
        const std::string help = out_.str();
        EXPECT_TRUE(help.starts_with("Usage: morvane")) << help;
        const std::vector<std::string> words = {
            "--convert", "--ini FILE", "--words FILE", "FOLDER",
            "PATTERN",   "--version",  "Exit status",  paths_.SettingsFile()};
        for (const std::string& word : words)
            EXPECT_NE(help.find(word), std::string::npos) << word;
        EXPECT_EQ(err_.str(), "");
    }
}

TEST_F(CommandLine, HelpWinsOverConvert) {
    Scan("a.txt", "a\r\n");
    EXPECT_EQ(Main({"--convert", scans_, "--help"}), 0);
    EXPECT_FALSE(Exists(Scans("A.000")));
}

TEST_F(CommandLine, VersionNamesTheProgramAndItsVersion) {
    EXPECT_EQ(Main({"--version"}), 0);
    const std::string version = out_.str();
    EXPECT_TRUE(version.starts_with("morvane 1.0.1\n")) << version;
    EXPECT_EQ(std::count(version.begin(), version.end(), '\n'), 2) << version;
}

TEST_F(CommandLine, SettingsAndWordListOptions) {
    const std::string ini = temp_.Write("other.ini", "[Default]\nExt=.OUT\n");
    const std::string words = temp_.Write("words.lst", "socio-\r\n");
    Scan("a.txt", "a socio-\r\neconomic study\r\n");
    EXPECT_EQ(Main({"--convert", "--ini", ini, "--words=" + words, scans_}), 0);
    EXPECT_EQ(ReadBytes(Scans("A.OUT")), "a socio-economic\r\nstudy\r\n");
}

TEST_F(CommandLine, WordListBesideTheProgramByDefault) {
    temp_.Write("bin/morvane.lst", "socio-\r\n");
    Scan("a.txt", "a socio-\r\neconomic\r\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a socio-economic\r\n");
}

TEST_F(CommandLine, DrivesFromTheSettingsAndAnOutputFolder) {
    temp_.MakeDir("scans/out");
    Scan("foo.txt", "x\r\n");
    Settings("[Drives]\nd=" + scans_ + "\n[Regist]\nOutDir=d:\\out\\\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(out_.str(), "[ FOO.TXT ]==>[ " + Scans("out/FOO.TXT") + " ]\n");
    EXPECT_EQ(ReadBytes(Scans("out/FOO.TXT")), "x\r\n");
}

TEST_F(CommandLine, OverwriteModeLeavesTheInputWhole) {
    Settings("[Filename]\nMode=2\n");
    Scan("foo.txt", "hy-\r\nphen\r\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(ReadBytes(Scans("foo.txt")), "hy-\r\nphen\r\n");
    EXPECT_EQ(ReadBytes(Scans("FOO.000")), "hyphen\r\n");
}

TEST_F(CommandLine, AskWithoutATerminalNumbersAndNeverReads) {
    Settings("[Filename]\nMode=1\n");
    Scan("foo.txt", "x\r\n");
    EXPECT_EQ(Convert(false, "o\n"), 0);
    EXPECT_TRUE(Exists(Scans("FOO.000")));
    EXPECT_NE(err_.str().find(Scans("foo.txt") + " already exists"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("numbered"), std::string::npos);
    EXPECT_EQ(in_.tellg(), 0) << "the answers were read";
    EXPECT_EQ(StoredMode(), 1);
}

struct AskCase : NamedCase<AskCase> {
    std::string ini;
    std::string answers;
    const char* output;  // the file that receives the conversion
    int storedMode;
};

class CommandLineAsk : public CliFixture, public testing::WithParamInterface<AskCase> {};

// foo.dat alone is converted while FOO.TXT, not an input of the run, exists.
TEST_P(CommandLineAsk, FollowsTheAnswersOnATerminal) {
    const AskCase& c = GetParam();
    Settings("[Filename]\nMode=1\n" + c.ini);
    Scan("foo.dat", "con-\r\nverted\r\n");
    Scan("FOO.TXT", "old\r\n");
    EXPECT_EQ(Main({"--convert", scans_, "*.dat"}, true, c.answers), 0) << err_.str();
    EXPECT_EQ(ReadBytes(Scans(c.output)), "converted\r\n") << err_.str();
    if (std::string(c.output) != "FOO.TXT") {
        EXPECT_EQ(ReadBytes(Scans("FOO.TXT")), "old\r\n");
    }
    EXPECT_EQ(StoredMode(), c.storedMode);
    EXPECT_NE(err_.str().find(Scans("FOO.TXT") + " already exists"), std::string::npos);
}

const AskCase kAskCases[] = {
    {"Number", "", "n\n\n", "FOO.000", 1},
    {"NumberFromNowOn", "", "n\ny\n", "FOO.000", 0},
    {"Overwrite", "", "o\nn\n", "FOO.TXT", 1},
    {"OverwriteFromNowOn", "", "O\nyes\n", "FOO.TXT", 2},
    {"ChangeExtension", "", "c\n.OUT\n", "FOO.OUT", 1},
    {"AcceptingTheProposalAsksAgain", "", "\n\nn\n\n", "FOO.000", 1},
    {"HtmlIsRefused", "", "c\nhtml\n.OUT\n", "FOO.OUT", 1},
    {"UnknownAnswerIsAskedAgain", "", "x\nn\n\n", "FOO.000", 1},
    {"TakenChangedNameIsAskedAgain", "", "c\n.txt\nn\n\n", "FOO.000", 1},
    {"AnswersEndingNumber", "", "", "FOO.000", 1},
    {"AnswersEndingMidwayNumber", "", "c\n", "FOO.000", 1},
};

INSTANTIATE_TEST_SUITE_P(Cli, CommandLineAsk, testing::ValuesIn(kAskCases), CaseName());

TEST_F(CommandLine, ProposesTheStoredExtension) {
    Settings("[Filename]\nMode=1\n[Default]\nExt=.new\n");
    Scan("foo.dat", "x\r\n");
    Scan("FOO.new", "old\r\n");
    EXPECT_EQ(Convert(true, "\n.OUT\n"), 0);
    EXPECT_NE(err_.str().find("Answer [c]: Extension [.new]: "), std::string::npos) << err_.str();
    EXPECT_EQ(ReadBytes(Scans("FOO.OUT")), "x\r\n");
}

TEST_F(CommandLine, HtmlGuardBeepsAndShowsTheMessage) {
    Settings("[Filename]\nMode=1\n");
    Scan("foo.txt", "x\r\n");
    EXPECT_EQ(Convert(true, "c\nHTML\n.OUT\n"), 0);
    EXPECT_NE(err_.str().find(std::string("\amorvane: ") + strings::kForbiddenExtension),
              std::string::npos)
        << err_.str();
    EXPECT_TRUE(Exists(Scans("FOO.OUT")));
}

TEST_F(CommandLine, StoredAnswerGovernsTheFollowingFiles) {
    Settings("[Filename]\nMode=1\n");
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    EXPECT_EQ(Convert(true, "n\ny\n"), 0);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_TRUE(Exists(Scans("B.000")));
    const std::string err = err_.str();
    EXPECT_EQ(err.find("already exists"), err.rfind("already exists")) << err;
    EXPECT_EQ(StoredMode(), 0);
}

}  // namespace
