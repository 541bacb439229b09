/*
 * Checks how words are counted over a folder of text files, what is learned from those counts, and
 * how spelling dictionaries are picked. The Vocabulary tests write files, pass each to ReadFile
 * with a Pipeline, call Finish and then ask Folder for the totals; File gives the narrower counts
 * kept for one file. PlainCounts does the same counting in one simple walk, and both have to agree
 * whatever the chunk size. The LearnedWords tests start from file paths, and the SpellDictionary
 * tests from names, paths and lists of them.
 */
#include "decide/Vocabulary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "conversion/LineEndHyphen.h"
#include "conversion/LineWords.h"
#include "decide/HyphenSite.h"
#include "decide/LearnedWords.h"
#include "decide/SpellDictionary.h"
#include "pipeline/Pipeline.h"
#include "platform/FileSystem.h"
#include "support/FailingReads.h"
#include "support/TempDir.h"

namespace {

TEST(Vocabulary, CountsWordsButNotTheFragmentsOfSplitWords) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt", "A well-known fact,\r\nwell-known and hy-\r\nphen\r\n");
    const std::string b = temp.Write("b.txt", "Known facts: hy-\r\nphen-\r\nated.\r\n");
    Pipeline pipeline;
    Vocabulary vocabulary;
    vocabulary.ReadFile(pipeline, a);
    vocabulary.ReadFile(pipeline, b);
    vocabulary.Finish();
    const WordCounts& folder = vocabulary.Folder();
    EXPECT_EQ(folder.Count("well-known"), 2u);
    // The word asked for is folded too, so its letter case makes no difference.
    EXPECT_EQ(folder.Count("WELL-KNOWN"), 2u);
    // Only the "Known" that stands alone in b.txt counts; the half inside "well-known" doesn't add
    // to it.
    EXPECT_EQ(folder.Count("known"), 1u);
    EXPECT_EQ(folder.Count("fact"), 1u);
    EXPECT_EQ(folder.Count("hy"), 0u);
    EXPECT_EQ(folder.Count("phen"), 0u);
    EXPECT_EQ(folder.Count("ated"), 0u);
    EXPECT_EQ(folder.Count("and"), 1u);
}

TEST(Vocabulary, KeepsOfEachFileTheFormsItsHyphensAskAbout) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt", "email e-mail email and more words\r\nan e-\r\nmail\r\n");
    Pipeline pipeline;
    Vocabulary vocabulary;
    vocabulary.ReadFile(pipeline, a);
    // The counts of one file can be asked for as soon as ReadFile returns, without Finish.
    const WordCounts& file = vocabulary.File(a);
    EXPECT_EQ(file.Count("email"), 2u);
    EXPECT_EQ(file.Count("e-mail"), 1u);
    EXPECT_EQ(file.Count("words"), 0u);
    const HyphenSite site = HyphenSite::Of("an e-", "mail");
    EXPECT_EQ(file.Count(site.SplitHereKey()), 1u);
    EXPECT_EQ(file.Count(site.SplitAnywhereKey()), 1u);
    // The one line-end hyphen asks about four forms: "e-mail", "email" and the two split keys.
    // "words" is in the file too, but no hyphen asks about it, so it isn't kept.
    EXPECT_EQ(file.Size(), 4u);
    // A file that was not read has empty counts; asking for it is no error.
    EXPECT_EQ(vocabulary.File(temp / "other.txt").Size(), 0u);
}

TEST(Vocabulary, CountsWhereLineEndsSplitEachWord) {
    TempDir temp;
    const std::string a = temp.Write("a.txt", "no non-\r\ninfringement, nonin-\r\nfringement\r\n");
    const std::string b = temp.Write("b.txt", "NONINFRINGE-\r\nMENT; non-\r\ninfringement\r\n");
    Pipeline pipeline;
    Vocabulary vocabulary;
    vocabulary.ReadFile(pipeline, a);
    vocabulary.ReadFile(pipeline, b);
    vocabulary.Finish();
    // The same word broken at two places. The split-here key tells the places apart, while the
    // split-anywhere key is shared and sums them. In b.txt the break after "NONINFRINGE-" is a
    // third place, so it adds to the shared key alone: 2 anywhere, but 1 and 0 at the two places.
    const HyphenSite atHyphen = HyphenSite::Of("no non-", "infringement");
    const HyphenSite later = HyphenSite::Of("nonin-", "fringement");
    const struct {
        const char* name;
        const WordCounts& counts;
        std::uint32_t atHyphen;
        std::uint32_t later;
        std::uint32_t anywhere;
    } cases[] = {
        {"first file", vocabulary.File(a), 1, 1, 2},
        {"second file", vocabulary.File(b), 1, 0, 2},
        {"folder", vocabulary.Folder(), 2, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.counts.Count(atHyphen.SplitHereKey()), c.atHyphen);
        EXPECT_EQ(c.counts.Count(later.SplitHereKey()), c.later);
        EXPECT_EQ(c.counts.Count(atHyphen.SplitAnywhereKey()), c.anywhere);
        EXPECT_EQ(c.counts.Count(later.SplitAnywhereKey()), c.anywhere);
        // The split words add to the split keys only, never to the word written whole.
        EXPECT_EQ(c.counts.Count("noninfringement"), 0u);
    }
}

// Several chunks, counted on several threads: every line ends in a split word that the next
// line goes on with, so every cut between chunks falls inside one.
TEST(Vocabulary, FileOfManyChunksCountsAsOne) {
    TempDir temp;
    constexpr int kLines = 2000;
    std::string text;
    // About 46,600 bytes, which makes over 180 chunks of 256. Every tenth line also has
    // "anotherthing" written whole, 200 in all, and the file keeps that count because its hyphens
    // ask about the joined form.
    for (int i = 0; i < kLines; ++i)
        text += i % 10 == 0 ? "thing plain anotherthing another-\r\n" : "thing plain another-\r\n";
    const std::string path = temp.Write("big.txt", text);
    Pipeline pipeline({256, 3, Pipeline::Writing::Here});
    Vocabulary vocabulary;
    vocabulary.ReadFile(pipeline, path);
    vocabulary.Finish();
    EXPECT_EQ(vocabulary.Folder().Count("plain"), static_cast<std::uint32_t>(kLines));
    // The "thing" of the first line follows no split word; the other 1999 each continue one and
    // are fragments.
    EXPECT_EQ(vocabulary.Folder().Count("thing"), 1u);
    EXPECT_EQ(vocabulary.Folder().Count("another"), 0u);
    EXPECT_EQ(vocabulary.File(path).Count("anotherthing"), static_cast<std::uint32_t>(kLines / 10));
    EXPECT_EQ(vocabulary.File(path).Count("another-thing"), 0u);
}

// The counts of a folder walked line by line, the plain way: the words of the folder, and of
// each file the counts of the forms that its line-end hyphens ask about.
struct PlainCounts {
    // Besides folded words, this holds the split keys and the halves of compounds, since the
    // vocabulary's size is compared with it.
    std::map<std::string, std::uint32_t> folder;
    // One map for each text in the order given, so files[i] belongs to texts[i].
    std::vector<std::map<std::string, std::uint32_t>> files;

    explicit PlainCounts(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            std::map<std::string, std::uint32_t> words;
            std::vector<std::string> forms;
            std::string stem;  // of the line before, when it ends in a split word
            for (std::size_t at = 0; at < text.size();) {
                // Without an LF at the end, the line runs to the end of the text; the next start
                // is then past the size and the loop ends.
                const std::size_t lf = std::min(text.find('\n', at), text.size());
                std::string_view content(text.data() + at, lf - at);
                while (!content.empty() && LineWords::IsBlank(content.back()))
                    content.remove_suffix(1);
                const LineEndHyphen end = LineEndHyphen::Of(content);
                // Empty unless the line before ended in a split word. It has to point into
                // content, because the token walk below recognises the fragment by its address.
                const std::string_view right =
                    stem.empty() ? std::string_view()
                                 : LineWords::LeadingToken(LineWords::FirstWord(content));
                if (!right.empty()) {
                    HyphenSite site;
                    site.end.stem = stem;
                    site.rightToken = right;
                    // The forms are only noted here and looked up once the whole text is counted,
                    // because a form may first be written out on a later line.
                    forms.insert(forms.end(), {site.KeptForm(), site.JoinedForm(),
                                               site.SplitHereKey(), site.SplitAnywhereKey()});
                    ++words[site.SplitHereKey()];
                    ++words[site.SplitAnywhereKey()];
                }
                const bool split = end.form == LineEndHyphen::Form::Hyphen;
                LineWords::ForEachToken(content, [&](std::string_view token) {
                    // Compares addresses, not letters, so that just the fragments at the line's
                    // two ends are skipped. In "hy and hy-" the first "hy" is a word and counts,
                    // the last doesn't. In a chain such as "hy-", "phen-", "ated", the middle
                    // token is both a continuation and a new split.
                    if ((!right.empty() && token.data() == right.data()) ||
                        (split && token.data() == end.stem.data()))
                        return;
                    ++words[WordCounts::Folded(token)];
                    // A compound's first half with its hyphen, "well-" of "well-known", and its
                    // last half after it, "-known".
                    if (const std::size_t hyphen = token.find('-'); hyphen != token.npos) {
                        // With several hyphens the first half ends at the first one and the last
                        // half starts at the last: "a-very-long-compound-word-indeed" adds "a-"
                        // and "-indeed", and nothing for the parts between.
                        ++words[WordCounts::Folded(token.substr(0, hyphen + 1))];
                        ++words[WordCounts::Folded(token.substr(token.rfind('-')))];
                    }
                });
                // A line that doesn't end in a split word clears the stem, and so does a blank
                // one: "end-", an empty line and "start" make no split word.
                stem = split ? std::string(end.stem) : "";
                at = lf + 1;
            }
            std::map<std::string, std::uint32_t>& asked = files.emplace_back();
            // Forms that never occur are passed over. Reading words[form] for them would insert a
            // 0, which the loop below would carry into the folder, and the sizes would no longer
            // agree.
            for (const std::string& form : forms)
                if (words.count(form) != 0)
                    asked[form] = words[form];
            for (const auto& [word, count] : words)
                folder[word] += count;
        }
    }
};

void ExpectSameCounts(const WordCounts& counts, const std::map<std::string, std::uint32_t>& plain) {
    // The walk stores no zero counts, so equal sizes together with equal counts for each plain
    // word rule out extra words in the vocabulary.
    EXPECT_EQ(counts.Size(), plain.size());
    for (const auto& [word, count] : plain)
        EXPECT_EQ(counts.Count(word), count) << word;
}

enum class Script { Ascii, WithShiftJis };

// Many lines of split words, compounds and words of every case, in lines that end in LF or
// CR LF and in files that chunks of 64 bytes cut everywhere. A chunk of ASCII alone is counted
// whole, others line by line.
std::string DrawnText(unsigned seed, Script script) {
    const char* const words[] = {"the",
                                 "Well-known",
                                 "well",
                                 "known",
                                 "wellknown",
                                 "hy-",
                                 "phen",
                                 "CO-",
                                 "operation",
                                 "cooperation",
                                 "co-operation",
                                 "a-very-long-compound-word-indeed",
                                 "x",
                                 "--",
                                 "-",
                                 "3-",
                                 "e-",
                                 "mail",
                                 "email",
                                 "\x83\x41\x83\x43",
                                 "\x82\x60-"};
    // The two Shift-JIS entries have to stay last in the array: ASCII text is drawn from the 19 of
    // 21 words before them.
    const std::size_t drawn = std::size(words) - (script == Script::Ascii ? 2 : 0);
    // The standard fixes the numbers that mt19937 gives for a seed, and remainders are used
    // instead of a library distribution, so a seed draws the same text everywhere and a failure
    // can be repeated.
    std::mt19937 random(seed);
    std::string text;
    for (int line = 0; line < 400; ++line) {
        if (random() % 4 == 0)
            text += "   ";
        // Up to five words and then one more, so no line is blank. As the last word may be "hy-",
        // "CO-" or "e-", many lines end in a split, often right after another.
        for (auto n = random() % 6; n > 0; --n)
            text += std::string(words[random() % drawn]) + " ";
        text += words[random() % drawn];
        text += random() % 3 == 0 ? "\r\n" : "\n";
    }
    return text;
}

TEST(Vocabulary, CountsAsAPlainWalkOfTheLines) {
    const struct {
        const char* name;
        std::vector<std::string> texts;
    } cases[] = {
        {"letter case and both forms",
         {"Well-known WELL-KNOWN well-\nknown wellknown Well-\nKnown.\n", "well-\nknown\n"}},
        {"split words in a chain", {"hy-\nphen-\nated word, hyphenated\n"}},
        {"a line of one split word", {"hy hy e-\nhy-\nphen\n"}},
        {"indented continuation", {"co-\n   operation and co-operation\r\n"}},
        {"long tokens",
         {"a-very-long-compound-word-indeed and-\nanother-very-long-compound\n",
          "INTERNATIONALLY-\nRECOGNISED standards, internationally-recognised\n"}},
        {"no line end at the end", {"last-\nword"}},
        {"dash, lone hyphen and blank line", {"x -- y --\nz - \nw 3-\nfour end-\n\nstart\n"}},
        {"Shift-JIS", {"\x83\x41\x83\x43 abc\r\n\x82\x60-\r\nnext \x83-\nAword\r\n"}},
        {"drawn texts",
         {DrawnText(1, Script::WithShiftJis), DrawnText(2, Script::WithShiftJis),
          DrawnText(3, Script::Ascii), DrawnText(4, Script::Ascii)}},
    };
    for (const auto& c : cases) {
        for (const std::size_t chunkSize : {std::size_t{64}, Pipeline::kChunkSize}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
            TempDir temp;
            // A new pipeline and vocabulary for each chunk size, since words left from the run
            // before would add to the folder's counts.
            Pipeline pipeline({chunkSize, 3, Pipeline::Writing::Here});
            Vocabulary vocabulary;
            std::vector<std::string> paths;
            for (const std::string& text : c.texts) {
                paths.push_back(temp.Write("f" + std::to_string(paths.size()) + ".txt", text));
                vocabulary.ReadFile(pipeline, paths.back());
            }
            vocabulary.Finish();
            // Needs no paths or chunks: it walks the texts in memory, in the order in which the
            // files were written and read.
            const PlainCounts plain(c.texts);
            ExpectSameCounts(vocabulary.Folder(), plain.folder);
            for (std::size_t i = 0; i < paths.size(); ++i)
                ExpectSameCounts(vocabulary.File(paths[i]), plain.files[i]);
        }
    }
}

// The read that fails may be any thread's: the error reaches the caller, and the next file is
// counted as if nothing had happened.
TEST(Vocabulary, AReadErrorTellsTheFileAndLeavesTheThreadsReady) {
    TempDir temp;
    std::string text;
    // 13,500 bytes, or over 200 chunks of 64, so that reads are still to come after the 60 good
    // ones that the last round allows.
    for (int i = 0; i < 500; ++i)
        text += "some plain words on a line\n";
    const std::string bad = temp.Write("bad.txt", text);
    const std::string good = temp.Write("good.txt", "plain words\n");
    for (const int goodReads : {0, 1, 7, 60}) {
        SCOPED_TRACE(goodReads);
        Pipeline pipeline({64, 3, Pipeline::Writing::Here});
        Vocabulary vocabulary;
        try {
            // Ends with the try block, so that good.txt below is read without it.
            FailingReads failing(goodReads);
            vocabulary.ReadFile(pipeline, bad);
            ADD_FAILURE() << "no error";
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), std::errc::io_error);
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
        vocabulary.ReadFile(pipeline, good);
        // Zero because good.txt has no line-end hyphen that asks about a form; that its words were
        // counted shows in the folder below.
        EXPECT_EQ(vocabulary.File(good).Size(), 0u);
        vocabulary.Finish();
        // A lower bound, because good.txt adds one and chunks of bad.txt counted before the
        // failure may add more.
        EXPECT_GE(vocabulary.Folder().Count("plain"), 1u);
    }
}

TEST(Vocabulary, ShiftJisTextAndUnreadableFilesAddNothing) {
    TempDir temp;
    // Katakana whose second bytes are the letters A, C and E.
    const std::string sjis = temp.Write("sjis.txt", "\x83\x41\x83\x43\x83\x45\r\n");
    Pipeline pipeline;
    Vocabulary vocabulary;
    vocabulary.ReadFile(pipeline, sjis);
    // A missing file is passed over without an exception, unlike one whose reading fails partway.
    vocabulary.ReadFile(pipeline, temp / "missing.txt");
    vocabulary.Finish();
    EXPECT_EQ(vocabulary.Folder().Size(), 0u);
}

TEST(LearnedWords, OnlyWordsTheEvidenceAlwaysKeeps) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt",
                   "non-linear and non-free, self-evident, cooperative\r\n"
                   "a non-\r\nlinear one, a self-\r\nevident truth, a cooper-\r\native\r\n");
    const std::string b = temp.Write("b.txt", "the non-\r\nfree and the non-\r\nsense\r\n");
    const auto words = [](const std::vector<LearnedWord>& learned) {
        std::vector<std::string> entries;
        for (const LearnedWord& word : learned)
            entries.push_back(word.word);
        return entries;
    };
    // "cooper-" is not learned, as "cooperative" is written whole without a hyphen, while
    // "non-linear" and "self-evident" speak for keeping theirs.
    EXPECT_EQ(words(LearnedWords({a})), (std::vector<std::string>{"non-", "self-"}));
    // b.txt splits "non-" from "sense", and neither file writes that word out with or without the
    // hyphen. One split without support for keeping is enough to drop "non-"; "self-" is
    // untouched.
    EXPECT_EQ(words(LearnedWords({a, b})), std::vector<std::string>{"self-"});
}

TEST(LearnedWords, TellHowOftenEachFormWasSeen) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt",
                   "non-linear, non-linear and Non-Linear, non-free; nonlinear once\r\n"
                   "a non-\r\nlinear one, a non-\r\nlinear two, a non-\r\nfree three\r\n");
    const std::vector<LearnedWord> learned = LearnedWords({a});
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].word, "non-");
    EXPECT_EQ(learned[0].lineEnds, 3u);
    // Each form is listed once although "non-linear" is split at two line ends, which is why
    // lineEnds is 3 and there are two forms.
    EXPECT_EQ(learned[0].forms, (std::vector<std::string>{"non-linear", "non-free"}));
    // "Non-Linear" counts with the two in small letters, which gives the 3; "non-free" gives the
    // 1. The single "nonlinear" shows in joinedSeen and doesn't outweigh them.
    EXPECT_EQ(learned[0].keptSeen, 4u);  // each split word once: 3 + 1
    EXPECT_EQ(learned[0].joinedSeen, 1u);
}

TEST(SpellDictionary, NamesPathsAndNone) {
    // "none" in any letter case asks for no dictionary and gives null. A name or path that can't
    // be found throws instead, so a mistyped one isn't taken for "none".
    EXPECT_EQ(SpellDictionary::Open("none"), nullptr);
    EXPECT_EQ(SpellDictionary::Open("NONE"), nullptr);
    EXPECT_THROW(SpellDictionary::Open("xx_NOWHERE"), std::runtime_error);
    TempDir temp;
    EXPECT_THROW(SpellDictionary::Open(temp / "missing.dic"), std::runtime_error);
}

// "a.dic,b.dic" knows the words of both; "none" and empty names in a list add nothing.
TEST(SpellDictionary, ListsKnowWhatAnyOfThemKnows) {
    if (!SpellDictionary::HunspellBuilt())
        GTEST_SKIP() << "this build reads no hunspell dictionaries";
    TempDir temp;
    // Hunspell wants an affix file beside each word list, so both get a minimal one. In the lists
    // below, the first line is the number of words.
    for (const std::string name : {"us", "gb"})
        temp.Write(name + ".aff", "SET UTF-8\n");
    const std::string us = temp.Write("us.dic", "2\ncolor\ncanceled\n");
    const std::string gb = temp.Write("gb.dic", "2\ncolour\ncancelled\n");
    const std::unique_ptr<SpellDictionary> both = SpellDictionary::Open(us + ", " + gb);
    ASSERT_NE(both, nullptr);
    for (const char* word : {"color", "colour", "canceled", "cancelled"})
        EXPECT_TRUE(both->Knows(word)) << word;
    EXPECT_FALSE(both->Knows("colr"));

    // The "none" at the front doesn't switch off the names after it, and the empty name after the
    // last comma doesn't bring in the default, or "color" could be known.
    const std::unique_ptr<SpellDictionary> one = SpellDictionary::Open("none," + gb + ",");
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->Knows("colour"));
    EXPECT_FALSE(one->Knows("color"));
    EXPECT_EQ(SpellDictionary::Open("none, none"), nullptr);
    // What the default finds depends on the machine, so the two results are only compared with
    // each other: a list of empty names has to act like an empty one.
    EXPECT_EQ(SpellDictionary::Open(" , ") == nullptr, SpellDictionary::Open("") == nullptr);
    // One unknown name fails the whole list, even next to a dictionary that opens.
    EXPECT_THROW(SpellDictionary::Open(us + ",xx_NOWHERE"), std::runtime_error);
}

// The first of them names the language of the text, whose hyphenation patterns a run reads.
TEST(SpellDictionary, LanguagesAreTheNamesThatAreNoPaths) {
    // An empty list stands for en_US, while "none" gives no language at all. Entries with a
    // directory or a .dic ending are paths and are left out, so a path to en_US.dic followed by
    // en_GB gives en_GB alone.
    const struct {
        const char* names;
        std::vector<std::string> languages;
    } cases[] = {
        {"", {"en_US"}},
        {" , ", {"en_US"}},
        {"none", {}},
        {"en_GB, en_US", {"en_GB", "en_US"}},
        {"/usr/share/hunspell/en_US.dic,en_GB", {"en_GB"}},
        {"my.dic", {}},
        {"none,en_GB", {"en_GB"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellDictionary::Languages(c.names), c.languages) << c.names;
}

// Where the system has hunspell's en_US (Debian's hunspell-en-us), the default finds it.
TEST(SpellDictionary, DefaultIsTheInstalledEnglish) {
    // The default may find nothing and then gives null, where a name asked for outright would
    // throw; so the test can skip.
    const std::unique_ptr<SpellDictionary> dictionary = SpellDictionary::Open("");
    if (!dictionary)
        GTEST_SKIP() << "no en_US hunspell dictionary here";
    EXPECT_TRUE(dictionary->Knows("hyphenation"));
    EXPECT_TRUE(dictionary->Knows("Cooperative"));
    EXPECT_FALSE(dictionary->Knows("hyphenatoin"));
    EXPECT_TRUE(SpellDictionary::Open("/usr/share/hunspell/en_US.dic")->Knows("word"));
}

// With Debian's hunspell-en-gb beside it, the default knows the words of both spellings.
TEST(SpellDictionary, DefaultKnowsBothSpellingsWhereBothAreInstalled) {
    // A dictionary that opens doesn't tell which spellings it has, so the two files are looked for
    // directly before both are expected.
    for (const char* name : {"en_US", "en_GB"})
        if (!std::filesystem::is_regular_file(std::string("/usr/share/hunspell/") + name + ".dic"))
            GTEST_SKIP() << "no " << name << " hunspell dictionary here";
    const std::unique_ptr<SpellDictionary> dictionary = SpellDictionary::Open("");
    ASSERT_NE(dictionary, nullptr);
    for (const char* word : {"color", "colour", "canceled", "cancelled"})
        EXPECT_TRUE(dictionary->Knows(word)) << word;
    // Named on its own, en_US doesn't know the British spelling, so it was the default that added
    // en_GB above.
    EXPECT_FALSE(SpellDictionary::Open("en_US")->Knows("colour"));
}

}  // namespace
