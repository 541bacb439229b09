/*
 * Runs the command line in process, through cli::Main and the helpers of CliFixture, and checks
 * the exit status, the text on both output streams and the bytes of the files left behind. A test
 * writes settings and input files into a temporary folder, runs the command and compares. The
 * CommandLine tests convert folders and files, the CommandLineFilter tests pass real descriptors
 * as standard input and output, and the CommandLineAsk tests feed scripted answers as if a
 * terminal were there. Faults come from a FaultyFileSystem object or from special files such as
 * /dev/full. kNotReplaced serves both the overwriting and the asking mode, which must give the
 * same reasons.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/DescriptorBuffer.h"
#include "res/Strings.h"
#include "support/FaultyFileSystem.h"
#include "support/NamedCase.h"

namespace {

// Adds nothing to the fixture: googletest names a suite after its fixture class, so this only
// gives the tests a suite name of their own.
class CommandLine : public CliFixture {};

// Only a bare `morvane` opens the window; anything else is the command line's to accept or
// refuse, so that a mistyped option never opens a window.
TEST(WantsCommandLine, EveryArgumentSelectsIt) {
    // The empty list is the bare program name. {""} is one argument that happens to be empty, and
    // it still counts. The unknown -geometry is wanted here too, only to be refused as a usage
    // error later on.
    const struct {
        std::vector<std::string> args;
        bool wanted;
    } cases[] = {
        {{}, false},
        {{"--convert"}, true},
        {{"--help"}, true},
        {{"-h"}, true},
        {{"--version"}, true},
        {{"scan.txt"}, true},
        {{"--ini", "x", "--convert"}, true},
        {{"--", "--convert"}, true},
        {{"-geometry", "10x10"}, true},
        {{""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(cli::WantsCommandLine(c.args), c.wanted);
    }
}

// The rest of the split word moves up and the line end takes the place of the space after it:
// "hyphen-" and "ated word in a line." become "hyphenated" and "word in a line.". B.TXT is
// expected first although read.txt is written first, so the files must be taken in the order of
// their names.
TEST_F(CommandLine, ConvertsEveryFileOfTheFolderAndShowsHostPaths) {
    Scan("read.txt", "This is a hyphen-\r\nated word in a line.\r\n");
    Scan("b.txt", "b\r\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(out_.str(), "[ B.TXT ]==>[ " + Scans("B.000") + " ]\n[ READ.TXT ]==>[ " +
                              Scans("READ.000") + " ]\n");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(ReadBytes(Scans("READ.000")), "This is a hyphenated\r\nword in a line.\r\n");
}

// The pattern is in upper case and the file name in lower case, so a plain match on a
// case-sensitive file system would find nothing.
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
    // The working folder belongs to the whole process. It is put back before the checks, or later
    // tests would start in this test's folder.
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
    // Only the first line is compared, without its line end. The relative folder with its slash
    // must be shown as the full path, with no doubled slash before A.000.
    EXPECT_EQ(out_.str().substr(0, out_.str().find('\n')),
              "[ A.TXT ]==>[ " + Scans("A.000") + " ]");
}

// An empty match is a failure and not a run with nothing to do: a script sees status 1, and
// nothing goes to standard output.
TEST_F(CommandLine, NoMatchingFileExitsOne) {
    EXPECT_EQ(Convert(), 1);
    EXPECT_EQ(err_.str(), std::string("morvane: no file matches\n"));
    EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLine, StoppedRunSaysWhereWhyAndHowManyAndExitsOne) {
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    Scan("c.txt", "c\r\n");
    // The object is not handed to the run: it takes effect by being alive, so it must be created
    // after the input files are written and stay in scope until the run is over.
    FaultyFileSystem fs;
    // The hook returns the errno to fail with, or 0 to let the call through. Testing for O_CREAT
    // limits the fault to creating B.000, so every input can still be opened for reading.
    fs.openFault = [](const std::string& path, int flags) {
        return (flags & O_CREAT) && path.find("B.000") != std::string::npos ? EROFS : 0;
    };
    // A.TXT is done before the fault, B.TXT meets it and C.TXT is not tried, which makes 2 of 3
    // not converted. What was finished stays on disk and in the report.
    EXPECT_EQ(Convert(), 1);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_EQ(out_.str(), "[ A.TXT ]==>[ " + Scans("A.000") + " ]\n");
    EXPECT_EQ(err_.str(), "morvane: " + scans_ + ": " + std::strerror(EROFS) +
                              "\nmorvane: the run stopped: 2 of 3 listed files were not "
                              "converted\n");
}

TEST_F(CommandLine, SkippedFileExitsOne) {
    // Permission bits do not stop root from reading, so b.txt would be converted and the expected
    // message would not come.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    Scan("a.txt", "a\r\n");
    // Mode 0 takes away the right to read. Unlike an output that cannot be created, such an input
    // is passed over and the run goes on, so A.000 must exist although the status is 1.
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
    // No output can be created in /proc/self, so OutDir sends it to the scans folder, written as a
    // DOS path whose drive letter [Drives] maps to a real folder.
    Settings("[Drives]\nD=" + scans_ + "\n[Regist]\nOutDir=D:\\\n");
    EXPECT_EQ(Main({"--convert", "/proc/self", "mem"}), 1);
    EXPECT_EQ(err_.str(),
              std::string("morvane: reading /proc/self/mem: ") + std::strerror(EIO) +
                  "; no partial output was kept\nmorvane: the run was abandoned" +
                  "\nmorvane: the run stopped: 1 of 1 listed files were not converted\n");
    EXPECT_EQ(out_.str(), "");
    // In an output folder of its own the result would be named MEM.TXT; its absence shows that the
    // broken run left nothing under the final name.
    EXPECT_FALSE(Exists(Scans("MEM.TXT")));
}

TEST_F(CommandLine, FullDiskSaysSoKeepsNoPartOfTheOutputAndExitsOne) {
    std::string text;
    // The text must be far larger than the space granted below: over 200000 bytes against 16384,
    // so that the disk fills up while the output is being written.
    while (text.size() < 200'000)
        text += "Some OCR text with a hyphen-\r\nated word.\r\n";
    Scan("big.txt", text);
    FaultyFileSystem fs;
    fs.spaceLeft = 16 * 1024;
    EXPECT_EQ(Convert(), 1);
    EXPECT_EQ(err_.str(),
              "morvane: writing " + Scans("BIG.000") + ": " + std::strerror(ENOSPC) +
                  "; no partial output was kept\nmorvane: the run was abandoned" +
                  "\nmorvane: the run stopped: 1 of 1 listed files were not converted\n");
    EXPECT_EQ(ReadBytes(Scans("big.txt")), text);
    // The whole folder is listed and not just BIG.000 looked for, so that a temporary file left
    // under another name would be noticed too.
    EXPECT_EQ(FolderNames(scans_), std::set<std::string>{"big.txt"});
}

// After a FILE, every operand is a FILE: a pattern there names a file that is not there.
TEST_F(CommandLine, FileWithAPatternConvertsTheFileAndTellsOfTheMissingOne) {
    const std::string file = Scan("scan.txt", "x\r\n");
    // The missing operand fails the run but does not hold up the others: scan.txt is still
    // converted and reported.
    EXPECT_EQ(Main({"--convert", file, "*.txt"}), 1);
    EXPECT_EQ(err_.str(), "morvane: '*.txt': No such file or directory\n");
    EXPECT_EQ(out_.str(), "[ SCAN.TXT ]==>[ " + Scans("SCAN.000") + " ]\n");
}

TEST_F(CommandLine, MissingFolderExitsOneWithTheReason) {
    EXPECT_EQ(Main({"--convert", Scans("nowhere")}), 1);
    EXPECT_EQ(err_.str(), "morvane: '" + Scans("nowhere") + "': No such file or directory\n");
    EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLine, FileThatIsNoRegularFileExitsOneWithTheReason) {
    const std::string pipe = Scans("pipe.txt");
    // A plain open of a pipe for reading waits until something writes to it, and /dev/zero has no
    // end. The kind of file must therefore be found out before it is opened and read, or this test
    // would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& file : {pipe, std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Main({"--convert", file}), 1);
        EXPECT_EQ(err_.str(), "morvane: '" + file + "': not a regular file\n");
        EXPECT_EQ(out_.str(), "");
    }
}

// One file is converted alone: its folder is the run's, its name the pattern.
TEST_F(CommandLine, SingleFileIsConvertedAlone) {
    Scan("Page1.txt", "hy-\r\nphen\r\n");
    Scan("page2.txt", "two\r\n");
    // The same file is named in three ways, and each must give the same full path in the report.
    // page2.txt is there only to show that a neighbour in the folder is not converted along with
    // it.
    const struct {
        const char* name;
        std::string given;
        std::string workingFolder;
    } cases[] = {
        {"Absolute", Scans("Page1.txt"), temp_.Path()},
        {"Relative", "scans/Page1.txt", temp_.Path()},
        {"BareName", "Page1.txt", scans_},
    };
    const auto previous = std::filesystem::current_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output of the round before would occupy the name, and this round would then have to
        // write to another one.
        std::filesystem::remove(Scans("PAGE1.000"));
        std::filesystem::current_path(c.workingFolder);
        const int status = Main({"--convert", c.given});
        std::filesystem::current_path(previous);
        EXPECT_EQ(status, 0) << err_.str();
        EXPECT_EQ(out_.str(), "[ PAGE1.TXT ]==>[ " + Scans("PAGE1.000") + " ]\n");
        EXPECT_EQ(ReadBytes(Scans("PAGE1.000")), "hyphen\r\n");
        EXPECT_FALSE(Exists(Scans("PAGE2.000")));
    }
}

TEST_F(CommandLine, UsageErrorsExitTwoWithAHint) {
    // Each list must be refused before any work is done, with status 2, where a run that fails
    // gives 1. "--conv" shows that long options may not be shortened, "--convert=yes" that an
    // option without a value takes none, and "--convert --ini" that a missing value is noticed at
    // the end of the list.
    const std::vector<std::vector<std::string>> cases = {
        {"--convert", "--bogus"},
        {"--convert", ".", "b", "c"},
        {"--convert", "-r", "-"},
        {"--convert", "-", "a.txt"},
        {"--learn-words", "--quiet", "."},
        {"--convert", "--ini"},
        {"--convert", "--words"},
        {"--convert", ".", "sub/*.txt"},
        {"--bogus", "--convert"},
        {"--convert", "--hyphens=ascii,dash"},
        {"--convert", "--hyphens"},
        {"--convert", "--hyphens="},
        {"--conv"},
        {"--convert=yes"},
        {"--help=all"},
        {"scan.txt"},
        {"--", "--convert"},
        {"-geometry", "10x10"},
        {"--ini", "x"},
        {"--convert", "-", "*.txt"},
        {"-x"},
        {""},
        // Unset variables: no folder, pattern or file may be empty.
        {"--convert", ""},
        {"--convert", ".", ""},
        {"--convert", "--report=", "."},
        {"--convert", "--ini=", "."},
        {"--convert", "--words", "", "."},
        // A stream is converted as the line filter does: nothing that needs files is taken.
        {"--convert", "-", "--decide=vocabulary"},
        {"--convert", "--dictionary=none", "-"},
        {"--convert", "-", "--report=r.tsv"},
        {"--convert", "--dry-run", "-"},
        {"--convert", "-", "--across-files"},
        {"--convert", "--progress", "-"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(Main(args), 2);
        EXPECT_EQ(out_.str(), "");
        const std::string err = err_.str();
        EXPECT_TRUE(err.starts_with("morvane: ")) << err;
        EXPECT_TRUE(err.ends_with("\nTry 'morvane --help' for more information.\n")) << err;
        // Two line ends mean one line with the reason and one with the hint; a reason that runs
        // over several lines would fail here.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    }
}

TEST_F(CommandLine, HelpDescribesUsageOptionsAndExitStatuses) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(Main({option}), 0);
        const std::string help = out_.str();
        EXPECT_TRUE(help.starts_with("Usage: morvane")) << help;
        // The path of the settings file is among the words, so the help must show the path in use
        // for this user and not a general description of it.
        const std::vector<std::string> words = {
            "--convert", "--ini FILE",  "--words FILE",        "FOLDER",         "PATTERN",
            "--version", "Exit status", paths_.SettingsFile(), "--hyphens=LIST", "--across-files"};
        for (const std::string& word : words)
            EXPECT_NE(help.find(word), std::string::npos) << word;
        EXPECT_EQ(err_.str(), "");
    }
}

// A full disk behind standard output is told with its reason; the exit status says it.
TEST_F(CommandLine, StandardOutputThatCannotBeWrittenExitsOne) {
    Scan("a.txt", "a\r\n");
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"--version"}, {"--convert", scans_}}) {
        SCOPED_TRACE(args[0]);
        // /dev/full opens normally but fails each write with ENOSPC, so the error appears only
        // when buffered output is really written out. A run that never flushed or checked its
        // stream would wrongly report success.
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        DescriptorBuffer buffer(fd);
        std::ostream full(&buffer);
        // cli::Main is called directly here, past the fixture's helper, so the messages of the
        // round before must be cleared by hand.
        err_.str("");
        EXPECT_EQ(cli::Main(args, paths_, in_, full, err_, cli::Input::NoTerminal), 1);
        EXPECT_NE(err_.str().find("morvane: writing standard output: No space left on device\n"),
                  std::string::npos)
            << err_.str();
        ::close(fd);
    }
    // Only the report was lost. The conversion itself was completed, although the status is 1.
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a\r\n");
}

// `--convert -` in a pipeline: the bytes of standard input, converted with the settings and
// the word list, to standard output; nothing else is written there and no file is named.
class CommandLineFilter : public CliFixture {
protected:
    // Puts the input into a file and opens that as standard input, so that the run reads from a
    // real descriptor. "--convert -" is placed before the given options. OutputFd empties its file
    // on each call, so Output returns the bytes of the latest run alone.
    int Filter(const std::string& input, std::vector<std::string> options = {}) {
        const std::string in = temp_.Write("stdin", input);
        options.insert(options.begin(), {"--convert", "-"});
        return Main(options, ::open(in.c_str(), O_RDONLY | O_CLOEXEC), OutputFd());
    }
    // This hides every Main of CliFixture, so tests in this class pass both descriptors or go
    // through Filter. Only err_ is cleared: converted bytes go to outFd, and out_ is expected to
    // stay empty.
    int Main(const std::vector<std::string>& args, int inFd, int outFd) {
        err_.str("");
        return cli::Main(args, paths_, in_, out_, err_, cli::Input::NoTerminal, {inFd, outFd});
    }
    int OutputFd() const {
        return ::open((temp_ / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    std::string Output() const { return ReadBytes(temp_ / "stdout"); }
};

TEST_F(CommandLineFilter, ConvertsWithTheSettingsAndTheWordList) {
    Settings("[Default]\nDelAll=1\nDelSpac3=1\n");
    temp_.Write("win/morvane.lst", "socio-\r\n");
    // The literal is split after \x1a because a hexadecimal escape takes in all hex digits that
    // follow, and the "af" of "after" would become part of it. The input mixes CRLF with bare LF,
    // and the text after Ctrl-Z must not be converted.
    EXPECT_EQ(Filter("  A socio-\r\neconomic   re-\nport\r\n\x1a"
                     "after Ctrl-Z\n"),
              0)
        << err_.str();
    // The list holds "socio-", so that hyphen stays when the word is joined, while "re-" is not
    // listed and gives "report". Every line comes out with CRLF, whatever end it had.
    EXPECT_EQ(Output(), "A socio-economic\r\nreport\r\n");
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(out_.str(), "");
    // An iterator equal to the default one is at its end, so the folder is empty and the filter
    // has left no file there.
    EXPECT_EQ(std::filesystem::directory_iterator(scans_), std::filesystem::directory_iterator());
}

TEST_F(CommandLineFilter, OptionsNameTheSettingsAndTheWordList) {
    const std::string ini = temp_.Write("other.ini", "[Default]\nDelSpac3=1\n");
    const std::string words = temp_.Write("words.lst", "co-\r\n");
    // One option has its value as the next argument, the other after an equals sign. The two
    // spaces shrink to one through the given settings, and "co-" keeps its hyphen through the
    // given list.
    EXPECT_EQ(Filter("a  co-\nop\n", {"--ini", ini, "--words=" + words}), 0) << err_.str();
    EXPECT_EQ(Output(), "a co-op\r\n");
}

TEST_F(CommandLineFilter, HyphenFormsFromTheOptionAndTheSettings) {
    // C2 AC is the not sign and C2 AD the soft hyphen in UTF-8. The first joins a word across the
    // line end, and the second disappears even in the middle of a line, so "in" and "side" become
    // "inside".
    EXPECT_EQ(Filter("a hy\xC2\xAC\nphen in\xC2\xADside\n", {"--hyphens=not,soft"}), 0)
        << err_.str();
    EXPECT_EQ(Output(), "a hyphen\r\ninside\r\n");
    Settings("[Decide]\nHyphens=not\n");
    // Now the form comes from the settings alone, without the option.
    EXPECT_EQ(Filter("a hy\xC2\xAC\nphen b\n"), 0) << err_.str();
    EXPECT_EQ(Output(), "a hyphen\r\nb\r\n");
}

TEST_F(CommandLineFilter, UnknownHyphenFormInTheSettingsEndsItBeforeItReads) {
    Settings("[Decide]\nHyphens=dash\n");
    // The same mistake in the --hyphens option is a usage error with status 2; in the settings it
    // is a failed run with status 1, since the arguments themselves are correct.
    EXPECT_EQ(Filter("hy-\nphen\n"), 1);
    EXPECT_NE(err_.str().find("'dash'"), std::string::npos) << err_.str();
    EXPECT_EQ(Output(), "");
}

// Settings that decide by the folder's words, or want a report, would be passed over by a
// stream: it is refused before a byte is read.
TEST_F(CommandLineFilter, SettingsThatWantTheDecisionsAreRefused) {
    for (const char* decide : {"Mode=vocabulary", "Report=/tmp/report.tsv"}) {
        SCOPED_TRACE(decide);
        Settings(std::string("[Decide]\r\n") + decide + "\r\n");
        EXPECT_EQ(Filter("zork-\nbat\n"), 1);
        // Nothing in the arguments is wrong, so the message has to lead the user to the settings
        // file.
        EXPECT_NE(err_.str().find(paths_.SettingsFile()), std::string::npos) << err_.str();
        EXPECT_EQ(Output(), "");
    }
}

TEST_F(CommandLineFilter, WordListThatIsAFolderEndsItBeforeItReads) {
    EXPECT_EQ(Filter("hy-\nphen\n", {"--words", scans_}), 1);
    EXPECT_TRUE(err_.str().starts_with("morvane: " + scans_ + ": ")) << err_.str();
    EXPECT_EQ(Output(), "");
}

TEST_F(CommandLineFilter, ReadAndWriteErrorsExitOneWithTheReason) {
    // All descriptors are opened while the table is built, and each is checked in the loop before
    // use. A folder can be opened for reading, but reading from it fails with "Is a directory"; in
    // the other case the input is sound and /dev/full refuses the output.
    const struct {
        const char* name;
        int inFd;
        int outFd;
        const char* message;
    } cases[] = {
        {"Read", ::open(scans_.c_str(), O_RDONLY | O_CLOEXEC), OutputFd(),
         "morvane: reading standard input: Is a directory\n"},
        {"Write", ::open(temp_.Write("stdin", "x\n").c_str(), O_RDONLY | O_CLOEXEC),
         ::open("/dev/full", O_WRONLY | O_CLOEXEC),
         "morvane: writing standard output: No space left on device\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.inFd, 0);
        ASSERT_GE(c.outFd, 0);
        EXPECT_EQ(Main({"--convert", "-"}, c.inFd, c.outFd), 1);
        EXPECT_EQ(err_.str(), c.message);
    }
}

TEST_F(CommandLine, HelpWinsOverConvert) {
    Scan("a.txt", "a\r\n");
    // The option comes after a complete conversion command, so the arguments must all be looked at
    // before any file is converted.
    EXPECT_EQ(Main({"--convert", scans_, "--help"}), 0);
    EXPECT_FALSE(Exists(Scans("A.000")));
}

// The build's features follow the version: a build without hunspell must say so, since its
// --dictionary can only be none.
TEST_F(CommandLine, VersionListsTheFeaturesAndTheLicence) {
    // The expected text follows the build's own macro, so the test holds for builds with and
    // without hunspell.
    const std::string hunspell = MORVANE_HUNSPELL_BUILT ? "hunspell" : "no hunspell";
    EXPECT_EQ(Main({"--version"}), 0);
    EXPECT_EQ(out_.str(), "morvane 1.0.1\nFeatures: no window, " + hunspell + "\nLicense: MIT\n");
    out_.str("");
    // Called directly because the last argument, which tells that the window was built in, is
    // needed here. Without it the first run expects "no window".
    EXPECT_EQ(cli::Main({"--version"}, paths_, in_, out_, err_, cli::Input::NoTerminal, {},
                        cli::Window::Built),
              0);
    EXPECT_EQ(out_.str(), "morvane 1.0.1\nFeatures: window, " + hunspell + "\nLicense: MIT\n");
}

TEST_F(CommandLine, SettingsAndWordListOptions) {
    const std::string ini = temp_.Write("other.ini", "[Default]\nExt=.OUT\n");
    const std::string words = temp_.Write("words.lst", "socio-\r\n");
    Scan("a.txt", "a socio-\r\neconomic study\r\n");
    EXPECT_EQ(Main({"--convert", "--ini", ini, "--words=" + words, scans_}), 0);
    // A.OUT is a free name, so the output takes the extension from the settings and needs no
    // number.
    EXPECT_EQ(ReadBytes(Scans("A.OUT")), "a socio-economic\r\nstudy\r\n");
}

TEST_F(CommandLine, HyphenFormsAndJoinsAcrossFilesOverrideTheSettings) {
    Settings("[Decide]\nHyphens=ascii\n");
    Scan("p1.txt", "a hy\xC2\xAC\r\n");
    Scan("p2.txt", "phen b\r\n");
    // The settings allow only the ASCII hyphen, so the not sign at the end of p1.txt joins only if
    // the option wins. "phen" then leaves p2.txt for the last line of p1.txt, which gives "a
    // hyphen" in one output and "b" in the other.
    EXPECT_EQ(Main({"--convert", "--hyphens=ascii,not", "--across-files", scans_}), 0);
    EXPECT_EQ(ReadBytes(Scans("P1.000")), "a hyphen\r\n");
    EXPECT_EQ(ReadBytes(Scans("P2.000")), "b\r\n");
}

TEST_F(CommandLine, UnknownHyphenFormNamesTheKnownOnes) {
    EXPECT_EQ(Main({"--convert", "--hyphens=soft,dash"}), 2);
    EXPECT_NE(err_.str().find("'dash'"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("latin1-not"), std::string::npos) << err_.str();
}

TEST_F(CommandLine, UnknownHyphenFormInTheSettingsNamesTheFileAndTheKey) {
    Settings("[Decide]\r\nHyphens=bogus\r\n");
    Scan("a.txt", "hy-\r\nphen\r\n");
    EXPECT_EQ(Convert(), 1);
    // The text is cut before the list of known forms, so that a new form can be added without
    // changing this test.
    EXPECT_EQ(
        err_.str().substr(0, err_.str().find(" (known: ")),
        "morvane: " + paths_.SettingsFile() + ": [Decide] Hyphens: unknown hyphen form 'bogus'")
        << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
}

// The user's list replaces the installed one and is not added to it: with only "co-" in it,
// "socio-" loses its hyphen. The order of the cases matters, because the user's list, once
// written, stays for the rounds that follow.
TEST_F(CommandLine, DefaultWordListIsTheUsersElseTheInstalledOne) {
    const struct {
        const char* name;
        const char* own;  // nullptr: the user has no list
        const char* expected;
    } cases[] = {
        {"Installed", nullptr, "a socio-economic\r\ncoop\r\n"},
        {"Own", "co-\r\n", "a socioeconomic\r\nco-op\r\n"},
    };
    temp_.Write("share/morvane/morvane.lst", "socio-\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.own != nullptr)
            temp_.Write("win/morvane.lst", c.own);
        Scan("a.txt", "a socio-\r\neconomic co-\r\nop\r\n");
        std::filesystem::remove(Scans("A.000"));
        EXPECT_EQ(Convert(), 0);
        EXPECT_EQ(ReadBytes(Scans("A.000")), c.expected);
    }
}

TEST_F(CommandLine, DrivesFromTheSettingsAndAnOutputFolder) {
    temp_.MakeDir("scans/out");
    Scan("foo.txt", "x\r\n");
    Settings("[Drives]\nd=" + scans_ + "\n[Regist]\nOutDir=d:\\out\\\n");
    EXPECT_EQ(Convert(), 0);
    // In the output folder the name FOO.TXT is free, so it is used as it is. Next to the input it
    // would clash with foo.txt, and the output would be FOO.000.
    EXPECT_EQ(out_.str(), "[ FOO.TXT ]==>[ " + Scans("out/FOO.TXT") + " ]\n");
    EXPECT_EQ(ReadBytes(Scans("out/FOO.TXT")), "x\r\n");
}

TEST_F(CommandLine, OverwriteModeLeavesTheInputWhole) {
    Settings("[Filename]\nMode=2\n");
    Scan("foo.txt", "hy-\r\nphen\r\n");
    EXPECT_EQ(Convert(), 0);
    EXPECT_EQ(ReadBytes(Scans("foo.txt")), "hy-\r\nphen\r\n");
    // Mode=2 asks for overwriting, but the name the output would take is that of the input itself,
    // so it is numbered and the run still succeeds.
    EXPECT_EQ(ReadBytes(Scans("FOO.000")), "hyphen\r\n");
}

// Names that a run's output never replaces, each taken by `take` before the run, and what the
// run says of it.
struct NotReplacedCase {
    const char* name;
    // Receives the full path of A.TXT, the name that the conversion of A.DAT would take. A plain
    // function pointer is enough, as the lambdas capture nothing.
    void (*take)(const std::string& path);
    // "*.*" makes A.TXT an input of the run as well; "A.DAT" keeps it out, so that it is only in
    // the way.
    const char* pattern;
    // Starts with a space because it is appended directly to the path.
    const char* why;
};
const NotReplacedCase kNotReplaced[] = {
    {"Input", [](const std::string& path) { std::ofstream(path) << "in\r\n"; }, "*.*",
     " is an input of this run and is never replaced"},
    {"Folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "A.DAT",
     " is not a regular file and is not replaced"},
    {"WriteProtected",
     [](const std::string& path) {
         // The temporary stream is closed at the end of this statement, so the text is on disk
         // before the right to write is taken away.
         std::ofstream(path) << "kept\r\n";
         std::filesystem::permissions(path, std::filesystem::perms::owner_read);
     },
     "A.DAT", " is write-protected and is not replaced"},
};

// Each name that Overwrite keeps is told on standard error, with the reason.
TEST_F(CommandLine, OverwriteSaysWhichNameItNumberedAndWhy) {
    namespace fs = std::filesystem;
    Settings("[Filename]\nMode=2\n");
    for (const NotReplacedCase& c : kNotReplaced) {
        SCOPED_TRACE(c.name);
        // Each round needs a new folder without the last A.TXT and A.000. Deleting a file takes
        // write permission on its folder and not on the file, so the write-protected one goes as
        // well.
        fs::remove_all(scans_);
        fs::create_directory(scans_);
        Scan("A.DAT", "hy-\r\nphen\r\n");
        c.take(Scans("A.TXT"));
        EXPECT_EQ(Main({"--convert", scans_, c.pattern}), 0);
        EXPECT_NE(err_.str().find("morvane: " + Scans("A.TXT") + c.why +
                                  "; the output name is numbered instead\n"),
                  std::string::npos)
            << err_.str();
        EXPECT_EQ(ReadBytes(Scans("A.000")), "hyphen\r\n");
    }
}

TEST_F(CommandLine, AskWithoutATerminalNumbersAndNeverReads) {
    Settings("[Filename]\nMode=1\n");
    Scan("foo.txt", "x\r\n");
    // The waiting "o" would mean overwrite. Without a terminal it must stay unread, which the
    // position 0 of in_ shows below, and the mode must still be 1 afterwards.
    EXPECT_EQ(Convert(cli::Input::NoTerminal, "o\n"), 0);
    EXPECT_TRUE(Exists(Scans("FOO.000")));
    EXPECT_NE(err_.str().find(Scans("foo.txt") + " already exists"), std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("numbered"), std::string::npos);
    EXPECT_EQ(in_.tellg(), 0) << "the answers were read";
    EXPECT_EQ(StoredMode(), 1);
}

struct AskCase : NamedCase<AskCase> {
    std::string ini;
    // One line for each question, typed ahead: "n\ny\n" numbers the name and then says yes to
    // doing so from now on.
    std::string answers;
    const char* output;  // the file that receives the conversion
    // The Mode found in the settings after the run: 0 numbers, 1 asks, 2 overwrites. It stays 1
    // unless the user chose to keep the answer.
    int storedMode;
};

class CommandLineAsk : public CliFixture, public testing::WithParamInterface<AskCase> {};

// foo.dat alone is converted while FOO.TXT, not an input of the run, exists.
TEST_P(CommandLineAsk, FollowsTheAnswersOnATerminal) {
    const AskCase& c = GetParam();
    Settings("[Filename]\nMode=1\n" + c.ini);
    Scan("foo.dat", "con-\r\nverted\r\n");
    Scan("FOO.TXT", "old\r\n");
    EXPECT_EQ(Main({"--convert", scans_, "*.dat"}, cli::Input::Terminal, c.answers), 0)
        << err_.str();
    EXPECT_EQ(ReadBytes(Scans(c.output)), "converted\r\n") << err_.str();
    // Unless the answer was to overwrite, the file that was in the way must keep its old text.
    if (std::string(c.output) != "FOO.TXT") {
        EXPECT_EQ(ReadBytes(Scans("FOO.TXT")), "old\r\n");
    }
    EXPECT_EQ(StoredMode(), c.storedMode);
    EXPECT_NE(err_.str().find(Scans("FOO.TXT") + " already exists"), std::string::npos);
}

// An empty line accepts what is proposed. In AcceptingTheProposalAsksAgain the first two take the
// change of extension and the proposed extension, whose name is still taken, so the question
// returns; "n" then numbers and the last empty line declines to keep that. ".txt" is taken as
// well, since FOO.TXT differs from it only in case. After "html" is refused, the next line is read
// as another extension. When the answers run out, the name is numbered and the mode stays 1.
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

// Where an overwrite would number the name instead, the question says why and offers only
// what will be done: "o" is neither shown nor taken.
TEST_F(CommandLine, AskOffersNoOverwriteWhereNoneWouldBeDone) {
    namespace fs = std::filesystem;
    Settings("[Filename]\nMode=1\n");
    for (const NotReplacedCase& c : kNotReplaced) {
        SCOPED_TRACE(c.name);
        fs::remove_all(scans_);
        fs::create_directory(scans_);
        Scan("A.DAT", "hy-\r\nphen\r\n");
        c.take(Scans("A.TXT"));
        // "o" is turned down with a new request, "n" numbers the name, and the empty line leaves
        // the stored mode at 1.
        EXPECT_EQ(Main({"--convert", scans_, c.pattern}, cli::Input::Terminal, "o\nn\n\n"), 0);
        const std::string prompts = err_.str();
        EXPECT_NE(prompts.find(Scans("A.TXT") + " already exists.\nmorvane: " + Scans("A.TXT") +
                               c.why + ".\n"),
                  std::string::npos)
            << prompts;
        EXPECT_EQ(prompts.find("o  overwrite"), std::string::npos) << prompts;
        EXPECT_NE(prompts.find("Please answer n or c.\n"), std::string::npos) << prompts;
        EXPECT_EQ(ReadBytes(Scans("A.000")), "hyphen\r\n");
        EXPECT_EQ(StoredMode(), 1);
    }
}

TEST_F(CommandLine, ProposesTheStoredExtension) {
    Settings("[Filename]\nMode=1\n[Default]\nExt=.new\n");
    Scan("foo.dat", "x\r\n");
    Scan("FOO.new", "old\r\n");
    EXPECT_EQ(Convert(cli::Input::Terminal, "\n.OUT\n"), 0);
    // The stored extension .new leads to FOO.new, which exists. Typed answers are not echoed into
    // err_, so the two prompts stand side by side there.
    EXPECT_NE(err_.str().find("Answer [c]: Extension [.new]: "), std::string::npos) << err_.str();
    EXPECT_EQ(ReadBytes(Scans("FOO.OUT")), "x\r\n");
}

TEST_F(CommandLine, HtmlGuardBeepsAndShowsTheMessage) {
    Settings("[Filename]\nMode=1\n");
    Scan("foo.txt", "x\r\n");
    EXPECT_EQ(Convert(cli::Input::Terminal, "c\nHTML\n.OUT\n"), 0);
    // \a is the bell character, sent just before the message. The answer is in capitals here and
    // in small letters in kAskCases; both are refused.
    EXPECT_NE(err_.str().find(std::string("\amorvane: ") + strings::kForbiddenExtension),
              std::string::npos)
        << err_.str();
    EXPECT_TRUE(Exists(Scans("FOO.OUT")));
}

TEST_F(CommandLine, StoredAnswerGovernsTheFollowingFiles) {
    Settings("[Filename]\nMode=1\n");
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    EXPECT_EQ(Convert(cli::Input::Terminal, "n\ny\n"), 0);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_TRUE(Exists(Scans("B.000")));
    const std::string err = err_.str();
    // The first and the last match being the same means that the question was not asked twice.
    // They would also be equal if it had never been asked, which the stored mode 0 rules out.
    EXPECT_EQ(err.find("already exists"), err.rfind("already exists")) << err;
    EXPECT_EQ(StoredMode(), 0);
}

// An answer to keep that cannot be stored is told; this run goes on with it.
TEST_F(CommandLine, AnswerThatCannotBeStoredIsTold) {
    Settings("[Filename]\nMode=1\n");
    Scan("a.txt", "a\r\n");
    FaultyFileSystem faulty;
    const std::string settings = paths_.SettingsFile();
    // The settings are put in place by a rename. Only a rename onto that path fails, so the
    // converted file can still get its final name.
    faulty.renameFault = [&](const std::string&, const std::string& to) {
        return to == settings ? EROFS : 0;
    };
    EXPECT_EQ(Convert(cli::Input::Terminal, "n\ny\n"), 0);
    EXPECT_TRUE(Exists(Scans("A.000")));
    EXPECT_NE(err_.str().find("morvane: " + settings +
                              ": the answer could not be stored; it is asked again next time\n"),
              std::string::npos)
        << err_.str();
    // The answer governed this run only: the settings still say 1, so the next run asks again.
    EXPECT_EQ(StoredMode(), 1);
}

}  // namespace
