/*
 * Checks the conversion that settles split words by the words a folder itself uses. Two tests call
 * the option parser directly; the others write scans into a folder, run the program through Main
 * and look at the exit status, the captured streams and the output files. err_ holds the messages
 * of the latest run, so a test with several runs checks it before the next one. Status 2 stands
 * for a usage error, and 1 for a run that could not be done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/CommandLineArguments.h"
#include "res/Strings.h"

namespace {

class DecideCommandLine : public CliFixture {
protected:
    // The vocabulary mode without a dictionary, so that only the folder's words decide.
    int Decide(std::vector<std::string> options) {
        std::vector<std::string> args = {"--convert", "--decide=vocabulary", "--dictionary=none"};
        // The test's own options go before the folder, which stays the one operand unless a test
        // adds another.
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(scans_);
        return Main(args);
    }
};

TEST(DecideArguments, OptionsAreParsed) {
    // A value may follow its option as the next argument (--dictionary en_GB) or after an equals
    // sign (--report=r.tsv). What is left over keeps its order as operands, and the pattern stays
    // unexpanded.
    const CommandLineArguments parsed =
        CommandLineArguments::Parse({"--convert", "--decide=vocabulary", "--dictionary", "en_GB",
                                     "--report=r.tsv", "--dry-run", "dir", "*.txt"});
    EXPECT_TRUE(parsed.decideByVocabulary);
    EXPECT_EQ(parsed.dictionary, "en_GB");
    EXPECT_EQ(parsed.reportFile, "r.tsv");
    EXPECT_TRUE(parsed.dryRun);
    EXPECT_EQ(parsed.operands, (std::vector<std::string>{"dir", "*.txt"}));

    const CommandLineArguments learn = CommandLineArguments::Parse({"--learn-words", "dir"});
    EXPECT_EQ(learn.action, CommandLineArguments::Action::LearnWords);
    EXPECT_FALSE(CommandLineArguments::Parse({"--convert"}).decideByVocabulary);
}

TEST(DecideArguments, BadOptionsAreUsageErrors) {
    // In order: an unknown mode, two options whose value is missing at the end of the line, two
    // actions at once, and --dry-run without --convert.
    const std::vector<std::vector<std::string>> cases = {
        {"--convert", "--decide=guess"},
        {"--convert", "--decide"},
        {"--convert", "--report"},
        {"--convert", "--learn-words"},
        {"--dry-run"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_THROW(CommandLineArguments::Parse(args), UsageError);
    }
}

TEST_F(DecideCommandLine, ConvertsByTheFoldersWords) {
    Scan("a.txt", "a well-known fact\r\nthe well-\r\nknown one\r\n");
    EXPECT_EQ(Decide({}), 0);
    EXPECT_EQ(ReadBytes(Scans("A.000")), "a well-known fact\r\nthe well-known\r\none\r\n");
}

TEST_F(DecideCommandLine, DryRunPrintsTheReportAndWritesNothing) {
    Scan("a.txt", "a hy-\r\nphen\r\n");
    EXPECT_EQ(Decide({"--dry-run"}), 0);
    EXPECT_EQ(out_.str(),
              "file\tline\tdecision\trule\tsure\tleft\tright\tresult\n"
              "a.txt\t1\tjoin\tdefault\tno\thy-\tphen\thyphen\n");
    // No output is named, so no status line claims one.
    EXPECT_EQ(err_.str().find("==>"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
}

TEST_F(DecideCommandLine, OptionsOverrideTheSettings) {
    // The settings supply the mode, and a dictionary that would end the run with status 1. Status
    // 0 therefore shows that --dictionary=none replaced it before it was looked up.
    Settings("[Decide]\r\nMode=vocabulary\r\nDictionary=xx_NOWHERE\r\nReport=" +
             (temp_ / "settings.tsv") + "\r\n");
    Scan("a.txt", "a hy-\r\nphen\r\n");
    EXPECT_EQ(
        Main({"--convert", "--dictionary=none", "--report=" + (temp_ / "option.tsv"), scans_}), 0);
    EXPECT_TRUE(Exists(temp_ / "option.tsv"));
    EXPECT_FALSE(Exists(temp_ / "settings.tsv"));
}

TEST_F(DecideCommandLine, MissingDictionaryFailsWithItsName) {
    Scan("a.txt", "a hy-\r\nphen\r\n");
    EXPECT_EQ(Main({"--convert", "--decide=vocabulary", "--dictionary=xx_NOWHERE", scans_}), 1);
    EXPECT_NE(err_.str().find("the spelling dictionary cannot be used: xx_NOWHERE"),
              std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find("xx_NOWHERE"), std::string::npos);
    EXPECT_FALSE(Exists(Scans("A.000")));
}

// Page files read apart: most end in a split word, which only --across-files joins. Said once,
// and not where the files are joined across or only some end so.
TEST_F(DecideCommandLine, PagesEndingInSplitWordsHintAtAcrossFiles) {
    const std::string hint = "--across-files joins words split across page files";
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find(hint); at != std::string::npos;
             at = text.find(hint, at + 1))
            ++n;
        return n;
    };
    // Two of these three pages end in a split word, which counts as most. The dry runs leave the
    // folder as it is, so each run reads the same pages until p4 is added.
    Scan("p1.txt", "the first page ends in a hy-\r\n");
    Scan("p2.txt", "phen and a sec-\r\n");
    Scan("p3.txt", "ond page, and a third\r\n");
    EXPECT_EQ(Decide({"--dry-run"}), 0);
    EXPECT_EQ(count(err_.str()), 1u);
    EXPECT_EQ(Decide({"--dry-run", "--across-files"}), 0);
    EXPECT_EQ(count(err_.str()), 0u);
    // Now two of four pages end so, and half is not most: the hint must stay away.
    Scan("p4.txt", "and a fourth\r\n");
    EXPECT_EQ(Decide({"--dry-run"}), 0);
    EXPECT_EQ(count(err_.str()), 0u);
}

// A dictionary named where nothing reads it is refused rather than passed over.
TEST_F(DecideCommandLine, DictionaryWithoutTheVocabularyModeIsAUsageError) {
    Scan("a.txt", "a hy-\r\nphen\r\n");
    EXPECT_EQ(Main({"--convert", "--dictionary=xx_NOWHERE", scans_}), 2);
    EXPECT_NE(err_.str().find("--dictionary"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
    // The mode may also come from the settings file, so the refusal has to weigh both sources and
    // not just look for --decide on the command line.
    Settings("[Decide]\r\nMode=vocabulary\r\n");
    EXPECT_EQ(Main({"--convert", "--dictionary=none", scans_}), 0) << err_.str();
    EXPECT_TRUE(Exists(Scans("A.000")));
}

TEST_F(DecideCommandLine, LearnWordsPrintsWhatTheFolderKeeps) {
    // Each compound stands once whole and once split at a line end. The output is the part up to
    // the hyphen, one to a line, in the form of a word list entry.
    Scan("a.txt", "non-linear, self-evident\r\na non-\r\nlinear and a self-\r\nevident one\r\n");
    EXPECT_EQ(Main({"--learn-words", scans_}), 0);
    EXPECT_EQ(out_.str(), "non-\nself-\n");
    EXPECT_EQ(Main({"--learn-words", Scans("nowhere")}), 1);
    EXPECT_EQ(Main({"--learn-words", scans_, "*.doc"}), 1);
    EXPECT_NE(err_.str().find("morvane: no file matches\n"), std::string::npos);
}

}  // namespace
