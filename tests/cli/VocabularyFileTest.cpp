#include <fcntl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/CliFixture.h"

namespace {

// Files whose split words only the other files write whole: alone, each is decided by rules;
// in its folder, by the folder's words.
class VocabularyFile : public CliFixture {
protected:
    VocabularyFile() {
        Scan("a.txt",
             "we co-operate with the hyphen\r\nand a stack-\r\ntrace, a free-\r\nform\r\n");
        Scan("b.txt",
             "a stacktrace or two, freeform text\r\nthey co-\r\noperate on a hy-\r\nphen\r\n");
        Scan("c.txt", "Free-form, a hyphen\r\nand co-operate, a stack-\r\ntrace\r\n");
        Scan("d.txt", "no split here\r\n");
    }

    // The vocabulary mode without a dictionary, so that only words decide.
    int Decide(std::vector<std::string> args) {
        args.insert(args.begin(), {"--convert", "--decide=vocabulary", "--dictionary=none"});
        return Main(args);
    }
    // The counts of the folder, kept outside it.
    std::string FolderCounts() {
        EXPECT_EQ(Main({"--count-words", scans_}), 0) << err_.str();
        return temp_.Write("folder.counts", out_.str());
    }
    // The decision report of a dry run; what it decides is what the outputs hold.
    std::string Report(std::vector<std::string> args) {
        args.insert(args.begin(), "--dry-run");
        EXPECT_EQ(Decide(args), 0) << err_.str();
        return out_.str();
    }
    // The output of one file converted alone, taken away.
    std::string Converted(const std::string& input, const std::string& output,
                          std::vector<std::string> args) {
        args.push_back(Scans(input));
        EXPECT_EQ(Decide(args), 0) << err_.str();
        return Taken(output);
    }
    std::string Taken(const std::string& output) const {
        const std::string bytes = ReadBytes(Scans(output));
        std::remove(Scans(output).c_str());
        return bytes;
    }
};

TEST_F(VocabularyFile, TheFoldersOwnCountsDecideAsTheFolderDoes) {
    const std::string counts = FolderCounts();
    const std::string without = Report({scans_});
    EXPECT_EQ(Report({"--vocabulary=" + counts, scans_}), without);
    // The fixture is one where the folder's words matter.
    EXPECT_NE(without.find("\tfolder\t"), std::string::npos) << without;
}

// What makes a run spread over machines the run on one: each file converted alone with its
// folder's counts gets the bytes it gets in the folder's run.
TEST_F(VocabularyFile, AFileAloneWithItsFoldersCountsGetsTheBytesOfTheFolderRun) {
    const std::string counts = FolderCounts();
    ASSERT_EQ(Decide({scans_}), 0) << err_.str();
    const std::vector<std::pair<std::string, std::string>> files = {
        {"a.txt", "A.000"}, {"b.txt", "B.000"}, {"c.txt", "C.000"}, {"d.txt", "D.000"}};
    std::vector<std::string> inFolder;
    for (const auto& [input, output] : files)
        inFolder.push_back(Taken(output));
    bool anyDiffersAlone = false;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [input, output] = files[i];
        SCOPED_TRACE(input);
        EXPECT_EQ(Converted(input, output, {"--vocabulary=" + counts}), inFolder[i]);
        anyDiffersAlone = anyDiffersAlone || Converted(input, output, {}) != inFolder[i];
    }
    EXPECT_TRUE(anyDiffersAlone);
}

// Counts of other texts come after the file's and the folder's own words.
TEST_F(VocabularyFile, OtherTextsCountsComeAfterTheFoldersWords) {
    const std::string other = temp_.MakeDir("other");
    temp_.Write("other/x.txt", "a hy-phen, a hy-phen, co-operate, and a stacktrace\r\n");
    ASSERT_EQ(Main({"--count-words", other}), 0);
    const std::string counts = "--vocabulary=" + temp_.Write("other.counts", out_.str());
    // Alone, b.txt writes neither split word: the counts decide.
    const std::string alone = Report({counts, Scans("b.txt")});
    EXPECT_NE(alone.find("keep\tcorpus\tyes\tco-\toperate"), std::string::npos) << alone;
    EXPECT_NE(alone.find("keep\tcorpus\tyes\thy-\tphen"), std::string::npos) << alone;
    // Its folder writes both, "hyphen" whole, and wins; the counts were not made over the
    // folder, so they do not stand for it.
    const std::string inFolder = Report({counts, scans_});
    EXPECT_NE(inFolder.find("keep\tfolder\tyes\tco-\toperate"), std::string::npos) << inFolder;
    EXPECT_NE(inFolder.find("join\tfolder\tyes\thy-\tphen"), std::string::npos) << inFolder;
    EXPECT_EQ(inFolder.find("corpus"), std::string::npos) << inFolder;
}

TEST_F(VocabularyFile, TheSettingNamesTheCountsAndTheOptionOverridesIt) {
    const std::string counts = FolderCounts();
    const std::string withCounts = Report({"--vocabulary=" + counts, Scans("b.txt")});
    ASSERT_NE(withCounts, Report({Scans("b.txt")}));
    Settings("[Decide]\r\nVocabulary=" + counts + "\r\n");
    EXPECT_EQ(Report({Scans("b.txt")}), withCounts);
    Settings("[Decide]\r\nVocabulary=" + (temp_ / "nowhere") + "\r\n");
    EXPECT_EQ(Report({"--vocabulary=" + counts, Scans("b.txt")}), withCounts);
}

// With counts, a stream is decided by them: the filter needs no first pass over its words.
TEST_F(VocabularyFile, AStreamIsDecidedByTheCounts) {
    const std::string counts = FolderCounts();
    const std::string stream = temp_.Write("stream.txt", "they co-\r\noperate\r\n");
    const auto filter = [&](std::vector<std::string> args) {
        const int in = ::open(stream.c_str(), O_RDONLY);
        const std::string outPath = temp_ / "stream.out";
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        err_.str("");
        const int status =
            cli::Main(args, paths_, in_, out_, err_, cli::Input::NoTerminal, {in, out, -1});
        return std::make_pair(status, ReadBytes(outPath));
    };
    EXPECT_EQ(filter({"--convert", "--decide=vocabulary", "--dictionary=none",
                      "--vocabulary=" + counts, "-"}),
              std::make_pair(0, std::string("they co-operate\r\n")));
    EXPECT_EQ(filter({"--convert", "-"}), std::make_pair(0, std::string("they cooperate\r\n")));
    // Without counts the vocabulary mode still refuses a stream.
    EXPECT_EQ(Main({"--convert", "--decide=vocabulary", "-"}), 2);
    Settings("[Decide]\r\nMode=vocabulary\r\n");
    EXPECT_EQ(filter({"--convert", "-"}).first, 1);
    EXPECT_EQ(filter({"--convert", "--dictionary=none", "--vocabulary=" + counts, "-"}),
              std::make_pair(0, std::string("they co-operate\r\n")));
    EXPECT_EQ(filter({"--convert", "--dictionary=xx_NOWHERE", "--vocabulary=" + counts, "-"}).first,
              1);
    EXPECT_NE(err_.str().find("the spelling dictionary cannot be used: xx_NOWHERE"),
              std::string::npos)
        << err_.str();
}

TEST_F(VocabularyFile, CountsThatCannotBeUsedStopTheRunNamingTheFileAndLine) {
    const std::string bad = temp_.Write("bad.counts", "morvane-counts\t1\tascii\nword\n");
    EXPECT_EQ(Decide({"--vocabulary=" + bad, scans_}), 1);
    EXPECT_NE(err_.str().find("bad.counts: line 2: not a form"), std::string::npos) << err_.str();
    EXPECT_FALSE(Exists(Scans("A.000")));
    const std::string soft = temp_.Write("soft.counts", "morvane-counts\t1\tascii,soft\n");
    EXPECT_EQ(Decide({"--vocabulary=" + soft, scans_}), 1);
    EXPECT_NE(err_.str().find("soft.counts: counted with the hyphen forms ascii,soft, not ascii"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(Decide({"--hyphens=soft,ascii", "--vocabulary=" + soft, scans_}), 0) << err_.str();
    EXPECT_EQ(Main({"--convert", "--vocabulary=" + soft, scans_}), 2);
}

}  // namespace
