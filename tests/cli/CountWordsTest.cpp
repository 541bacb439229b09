/*
 * Checks that --count-words writes sorted counts of word forms under a header line and that
 * --merge-counts adds such files, so that merged parts equal a count of the whole. The fixture
 * writes three input files; Counts runs a command and returns its standard output, and Keep stores
 * that text as a file for a later merge. Malformed counts files must be refused with the place of
 * the error, and the last test checks the parsing of arguments without running a command.
 */
#include <fcntl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/CliFixture.h"
#include "cli/CommandLineArguments.h"

namespace {

// Words split at line ends and written whole, in three files, one of them with soft hyphens.
class CountWords : public CliFixture {
protected:
    // Runs before each test, so a test may replace one of the files, as the next one does with
    // a.txt, without affecting the others.
    CountWords() {
        Scan("a.txt",
             "a well-known fact, well known\r\nthe well-\r\nknown one and a hy-\r\nphen\r\n");
        Scan("b.txt",
             "Self-help and well-known\r\nnon-\r\nsense and the hyphen\r\nwell-\r\nknown\r\n");
        Scan("c.txt", "a soft hy\xc2\xad\r\nphen, a hyphen, non-sense\r\n");
    }

    // The counts that the command line writes for `args`, with the exit status expected.
    std::string Counts(std::vector<std::string> args, int status = 0) {
        EXPECT_EQ(Main(args), status) << err_.str();
        return out_.str();
    }
    std::string Keep(const std::string& name, const std::string& counts) const {
        return temp_.Write(name, counts);
    }
};

TEST_F(CountWords, WritesTheSortedCountsUnderAVersionedHeader) {
    Scan("a.txt", "The well-\r\nknown word, well-known\r\n");
    // The word split at the line end gives four forms: its halves "well-" and "-known", and the
    // whole word marked with one leading hyphen when its own is kept and with two when it is
    // joined without. The unsplit "well-known" is counted apart. The order is that of the bytes,
    // where a hyphen comes before the letters.
    EXPECT_EQ(Counts({"--count-words", Scans("a.txt")}),
              "morvane-counts\t1\tascii\n"
              "--wellknown\t1\n"
              "-known\t1\n"
              "-well-known\t1\n"
              "the\t1\n"
              "well-\t1\n"
              "well-known\t1\n"
              "word\t1\n");
}

// What makes a run on many machines the sum of its parts: counts of the parts, added, are the
// counts of the whole, byte for byte, with either hyphen forms and in either order.
TEST_F(CountWords, MergedCountsOfThePartsAreTheCountsOfTheWhole) {
    // c.txt breaks a word with a soft hyphen, so the two rounds treat it differently.
    for (const std::string hyphens : {"--hyphens=ascii", "--hyphens=soft,ascii"}) {
        SCOPED_TRACE(hyphens);
        const std::string whole = Counts({"--count-words", hyphens, scans_});
        EXPECT_EQ(Counts({"--count-words", hyphens, scans_}), whole);
        const std::string ab =
            Keep("ab", Counts({"--count-words", hyphens, Scans("a.txt"), Scans("b.txt")}));
        const std::string c = Keep("c", Counts({"--count-words", hyphens, Scans("c.txt")}));
        // The merge is given no --hyphens, which it would refuse; the forms come from the headers
        // of the files, and the result must carry the same header as the whole.
        EXPECT_EQ(Counts({"--merge-counts", ab, c}), whole);
        EXPECT_EQ(Counts({"--merge-counts", c, ab}), whole);
    }
}

TEST_F(CountWords, StandardInputCountsAsTheFile) {
    const std::string file = Counts({"--count-words", Scans("b.txt")});
    const int in = ::open(Scans("b.txt").c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    // The direct call to cli::Main adds to out_, so the counts of the first run are cleared first.
    out_.str("");
    EXPECT_EQ(cli::Main({"--count-words", "-"}, paths_, in_, out_, err_, cli::Input::NoTerminal,
                        {in, 1, -1}),
              0)
        << err_.str();
    EXPECT_EQ(out_.str(), file);
}

// The forms of the lowest count go first, all of one count together, so the cap never
// depends on the order of counting: capped counts of the whole are the capped merge.
TEST_F(CountWords, MostFormsDropsTheLeastFrequentAlikeInCountAndMerge) {
    const std::string capped = Counts({"--count-words", "--most-forms=3", scans_});
    // Two forms remain although three are allowed: "the" and "well-known" both stand at 2, and as
    // there is no room for all forms of that count, all of them go.
    EXPECT_EQ(capped,
              "morvane-counts\t1\tascii\n"
              "a\t4\n"
              "and\t3\n");
    // The parts are kept uncapped. A form that is rare in one part may be frequent in the whole,
    // so the cap belongs to the merge.
    const std::string a = Keep("a", Counts({"--count-words", Scans("a.txt")}));
    const std::string bc = Keep("bc", Counts({"--count-words", Scans("b.txt"), Scans("c.txt")}));
    EXPECT_EQ(Counts({"--merge-counts", "--most-forms=3", a, bc}), capped);
}

TEST_F(CountWords, AFileThatCannotBeReadIsToldAndFailsTheRun) {
    const std::string counts = Counts({"--count-words", Scans("a.txt"), Scans("gone.txt")}, 1);
    EXPECT_NE(err_.str().find("gone.txt"), std::string::npos) << err_.str();
    // A pattern without a match fails as well and writes nothing, not even a header.
    EXPECT_EQ(Counts({"--count-words", scans_, "*.doc"}, 1), "");
    EXPECT_NE(err_.str().find("no file matches"), std::string::npos) << err_.str();
}

// A counts file that is not one is refused, naming the file and the line.
TEST_F(CountWords, MalformedCountsNameTheFileAndTheLine) {
    const std::string good = Keep("good", "morvane-counts\t1\tascii\nword\t2\n");
    struct Case {
        std::string bytes;
        std::string told;
    };
    // Each case breaks one rule of the format. 4294967296 is 2 to the power of 32, one more than
    // an unsigned 32-bit count can hold, and 600 letters exceed the limit of 510 bytes. A missing
    // last line end is refused because the file may have been cut short. Forms must rise strictly,
    // so a repeated one is an error like an unsorted one.
    const std::vector<Case> cases = {
        {"", "bad: line 1: empty"},
        {"word\t2\n", "bad: line 1: not a counts file"},
        {"morvane-counts\t2\tascii\n", "bad: line 1: a counts file of another version than 1"},
        {"morvane-counts\t1\tascii\nword 2\n", "bad: line 2: not a form, a tab and a count"},
        {"morvane-counts\t1\tascii\nword\t0\n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\nword\t4294967296\n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\nword\t2x\n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\n\t2\n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\nword\t2 \n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\nword\t2\r\n", "bad: line 2: not a form"},
        {"morvane-counts\t1\tascii\nb\t1\na\t1\n",
         "bad: line 3: the form 'a' is not sorted after 'b'"},
        {"morvane-counts\t1\tascii\na\t1\nword\t2\nword\t3\n", "bad: line 4: the form 'word'"},
        {"morvane-counts\t1\tascii\nword\t2", "bad: line 2: the last line has no line end"},
        {"morvane-counts\t1\tascii\n" + std::string(600, 'w') + "\t1\n",
         "bad: line 2: a line of more than 510 bytes"},
        {"morvane-counts\t1\tascii,soft\n",
         "bad: counted with the hyphen forms ascii,soft, not "
         "ascii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string bad = Keep("bad", c.bytes);
        // The sound file comes first, yet nothing may be written: the output has to wait until
        // every file has been accepted. The last case also needs this order, as its hyphen forms
        // are compared with those of the first file.
        EXPECT_EQ(Counts({"--merge-counts", good, bad}, 1), "");
        EXPECT_NE(err_.str().find(c.told), std::string::npos) << err_.str();
    }
    EXPECT_EQ(Counts({"--merge-counts", good, temp_ / "nowhere"}, 1), "");
    EXPECT_NE(err_.str().find("nowhere: No such file or directory"), std::string::npos)
        << err_.str();
}

TEST(CountWordsArguments, WrongCombinationsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--count-words", "--convert"},
        {"--count-words", "--merge-counts", "f"},
        {"--merge-counts"},
        {"--merge-counts", "--hyphens=soft", "f"},
        {"--count-words", "--decide=vocabulary"},
        {"--count-words", "--most-forms=0"},
        {"--count-words", "--most-forms=many"},
        {"--convert", "--most-forms=5"},
        {"--count-words", "--vocabulary=f"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_THROW(CommandLineArguments::Parse(args), UsageError);
    }
    // The value may also be the next argument and not only follow an equals sign.
    EXPECT_EQ(CommandLineArguments::Parse({"--count-words", "--most-forms", "7"}).mostForms, 7u);
}

}  // namespace
