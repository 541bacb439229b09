#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/CliFixture.h"

namespace fs = std::filesystem;

// The operands of --convert: FOLDER [PATTERN], any number of FILEs, and --recursive. Every run
// starts in the folder of scans, which holds files, folders in and under it, a hidden folder,
// a folder without a match and a link to a folder outside it.
namespace {

struct OperandCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    // The outputs in the order of their status lines, relative to the scans; each input
    // `x.txt` holds "x hy-" / "phen" and its output "x hyphen".
    std::vector<std::string> outputs;
    bool statusLines = true;
};

class Operands : public CliFixture, public testing::WithParamInterface<OperandCase> {
protected:
    Operands() : working_(fs::current_path()) {
        for (const char* input : {"a.txt", "b.txt", "-x.txt", "sub/c.txt", "sub/deep/d.txt",
                                  "B-folder/e.txt", "a-folder/f.txt", ".hidden/h.txt"})
            Scan(input, Text(fs::path(input).stem().string()));
        temp_.MakeDir("scans/empty");
        temp_.Write("elsewhere/g.txt", Text("g"));
        fs::create_directory_symlink(temp_ / "elsewhere", Scans("link"));
        fs::current_path(scans_);
    }
    ~Operands() override { fs::current_path(working_); }

    static std::string Text(const std::string& stem) { return stem + " hy-\r\nphen\r\n"; }

    // Every output file the run made, here or elsewhere, relative to the scans.
    std::vector<std::string> Outputs() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(temp_.Path())) {
            if (entry.path().extension() == ".000")
                found.push_back(fs::relative(entry.path(), scans_).string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    const fs::path working_;
};

TEST_P(Operands, ConvertsWhatTheOperandsName) {
    const OperandCase& c = GetParam();
    EXPECT_EQ(Main(c.args), c.status) << err_.str();
    std::string lines;
    for (const std::string& output : c.outputs) {
        const fs::path path = output;
        const std::string stem = path.stem().string();
        std::string lower = stem;
        for (char& letter : lower)
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        EXPECT_EQ(ReadBytes(Scans(output)), lower + " hyphen\r\n") << output;
        lines += "[ " + stem + ".TXT ]==>[ " + Scans(output) + " ]\n";
    }
    EXPECT_EQ(out_.str(), c.statusLines ? lines : "");
    std::vector<std::string> expected = c.outputs;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Outputs(), expected);
}

const std::vector<std::string> kTree = {
    "-X.000", "A.000", "B.000", "a-folder/F.000", "B-folder/E.000", "sub/C.000", "sub/deep/D.000",
};

INSTANTIATE_TEST_SUITE_P(
    Forms, Operands,
    testing::Values(
        OperandCase{"FolderAndPattern", {"--convert", ".", "a.txt"}, 0, {"A.000"}},
        OperandCase{"SeveralFiles", {"--convert", "b.txt", "a.txt"}, 0, {"B.000", "A.000"}},
        OperandCase{"FilesOfSeveralFolders",
                    {"--convert", "sub/deep/d.txt", "a.txt", "../scans/sub/c.txt"},
                    0,
                    {"sub/deep/D.000", "A.000", "sub/C.000"}},
        OperandCase{"DashNameAfterDoubleDash", {"--convert", "--", "-x.txt"}, 0, {"-X.000"}},
        OperandCase{"DashNameBeforeDoubleDashIsAnOption", {"--convert", "-x.txt"}, 2, {}},
        OperandCase{"FileThatIsAlsoAPatternElsewhere",
                    {"--convert", "a.txt", "b.txt", "--"},
                    0,
                    {"A.000", "B.000"}},
        OperandCase{"Recursive", {"--convert", "--recursive", ".", "*.txt"}, 0, kTree},
        OperandCase{"RecursiveInTheWorkingFolder", {"--convert", "-r"}, 0, kTree},
        OperandCase{
            "RecursiveWithAPattern",
            {"--convert", "-r", ".", "?.TXT"},
            0,
            {"A.000", "B.000", "a-folder/F.000", "B-folder/E.000", "sub/C.000", "sub/deep/D.000"}},
        OperandCase{"Quiet", {"--convert", "--quiet", "-r"}, 0, kTree, false}),
    [](const testing::TestParamInfo<OperandCase>& row) { return std::string(row.param.name); });

class SeveralRuns : public CliFixture {};

// An earlier run's output never takes the place of a later run's input, even where the
// settings say to overwrite: all the files the command names or lists are its inputs.
TEST_F(SeveralRuns, NoRunReplacesTheInputOfAnother) {
    Scan("a.txt", "a hy-\r\nphen\r\n");
    Scan("out/a.txt", "the other input\r\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"Files", {"--convert", Scans("a.txt"), Scans("out/a.txt")}},
        {"Recursive", {"--convert", "-r", scans_}},
    };
    Settings("[Filename]\nMode=2\n[Regist]\nOutDir=" + Scans("out") + "\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Main(c.args), 0) << err_.str();
        EXPECT_EQ(ReadBytes(Scans("out/a.txt")), "the other input\r\n");
        EXPECT_NE(err_.str().find(Scans("out/a.txt") + " is an input of this run and is never "
                                                       "replaced"),
                  std::string::npos)
            << err_.str();
        for (const std::string& name : FolderNames(Scans("out")))
            if (name != "a.txt")
                fs::remove(Scans("out/" + name));
    }
}

// A word split at the end of a folder's last page is not joined with the next folder's first.
TEST_F(SeveralRuns, APageChainNeverCrossesFolders) {
    Scan("a/p1.txt", "one hy-\r\nphen and a split-\r\n");
    Scan("b/p2.txt", "word here\r\n");
    EXPECT_EQ(Main({"--convert", "--across-files", "-r", scans_}), 0) << err_.str();
    const std::string first = ReadBytes(Scans("a/P1.000"));
    const std::string second = ReadBytes(Scans("b/P2.000"));
    EXPECT_EQ(Main({"--convert", "--across-files", Scans("a"), "p*.txt"}), 0);
    EXPECT_EQ(first, ReadBytes(Scans("a/P1.001")));
    EXPECT_EQ(second, "word here\r\n");
}

// Before a PATTERN or with --recursive, a missing operand is a missing FOLDER, told alone.
TEST_F(SeveralRuns, MissingFolderIsToldAlone) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--convert", Scans("gone"), "*.txt"},
          std::vector<std::string>{"--convert", "-r", Scans("gone")}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(Main(args), 1);
        EXPECT_EQ(err_.str(), "morvane: '" + Scans("gone") + "': No such file or directory\n");
    }
}

TEST_F(SeveralRuns, MissingFileIsToldAndTheOthersAreConverted) {
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    EXPECT_EQ(Main({"--convert", Scans("a.txt"), Scans("gone.txt"), Scans("b.txt")}), 1);
    EXPECT_EQ(err_.str(), "morvane: '" + Scans("gone.txt") + "': No such file or directory\n");
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a\r\n");
    EXPECT_EQ(ReadBytes(Scans("B.000")), "b\r\n");
}

// Operands that cannot go together convert nothing.
TEST_F(SeveralRuns, OperandsThatDoNotGoTogetherAreUsageErrors) {
    Scan("a.txt", "a\r\n");
    Scan("b.txt", "b\r\n");
    Scan("sub/c.txt", "c\r\n");
    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"FolderAmongFiles", {"--convert", Scans("a.txt"), Scans("sub")}},
        {"RecursiveFile", {"--convert", "-r", Scans("a.txt")}},
        {"FolderPatternAndMore", {"--convert", scans_, "a.txt", "b.txt"}},
        {"PatternWithAPath", {"--convert", scans_, "sub/*.txt"}},
        {"ReportOfSeveralFiles", {"--convert", "--report=r.tsv", Scans("a.txt"), Scans("b.txt")}},
        {"DryRunOfATree", {"--convert", "--dry-run", "-r", scans_}},
        {"LearningFromTwoFiles", {"--learn-words", Scans("a.txt"), Scans("b.txt")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Main(c.args), 2);
        EXPECT_TRUE(err_.str().ends_with("\nTry 'morvane --help' for more information.\n"))
            << err_.str();
        EXPECT_EQ(out_.str(), "");
        EXPECT_FALSE(Exists(Scans("A.000")));
        EXPECT_FALSE(Exists(Scans("sub/C.000")));
    }
}

// An argument echoed in a message is escaped as names are: a name that the shell expanded from a
// folder may hold a line end or an escape sequence.
TEST_F(SeveralRuns, ArgumentsInMessagesCannotReachTheTerminal) {
    const std::string bad = "a\x1b[2J\nb";
    const std::string shown = "a\\x1B[2J\\nb";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string said;
        int status;
    } cases[] = {
        {"ThirdOperand",
         {"--convert", scans_, "*.txt", bad},
         "too many arguments: '" + shown + "' (give FOLDER and PATTERN, or files alone)",
         2},
        {"ThirdPositional",
         {"--learn-words", scans_, "*.txt", bad},
         "too many arguments: '" + shown + "' (give FOLDER and PATTERN)",
         2},
        {"PatternWithAPath",
         {"--convert", scans_, "sub/" + bad},
         "PATTERN is a file name or wildcard, not a path: 'sub/" + shown + "'",
         2},
        {"UnknownOption", {"--convert", "--" + bad}, "unknown option '--" + shown + "'", 2},
        {"DecideValue",
         {"--convert", "--decide=" + bad},
         "--decide takes 'vocabulary', not '" + shown + "'",
         2},
        {"ArgumentWithoutConvert",
         {bad},
         "unexpected argument '" + shown + "' without --convert",
         2},
        {"MissingFolder",
         {"--convert", Scans(bad), "*.txt"},
         "'" + Scans(shown) + "': No such file or directory",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Main(c.args), c.status);
        EXPECT_TRUE(err_.str().starts_with("morvane: " + c.said + "\n")) << err_.str();
        EXPECT_EQ(err_.str().find('\x1b'), std::string::npos) << err_.str();
    }
}

// One folder that matches nothing says so as before, also when it is the top of a tree.
TEST_F(SeveralRuns, TreeWithoutAMatchSaysSoOnce) {
    temp_.MakeDir("scans/sub");
    EXPECT_EQ(Main({"--convert", "-r", scans_}), 1);
    EXPECT_EQ(Main({"--convert", scans_}), 1);
    const std::string once = err_.str();
    EXPECT_FALSE(once.empty());
    EXPECT_EQ(Main({"--convert", "-r", scans_}), 1);
    EXPECT_EQ(err_.str(), once);
}

}  // namespace
