/*
 * Checks the word counts used to decide hyphens at line ends, the words learned from a set of
 * files, and the opening of the spelling dictionary. The Vocabulary tests write small texts, pass
 * each to ReadFile, and call Finish before they look at the counts of the whole folder; the counts
 * of a single file are also read without Finish. Splits are looked up by keys that a HyphenSite
 * makes from the text on both sides of the line end.
 */
#include "conversion/Vocabulary.h"

#include <gtest/gtest.h>

#include "conversion/HyphenSite.h"
#include "conversion/LearnedWords.h"
#include "conversion/SpellDictionary.h"
#include "support/TempDir.h"

namespace {

// The halves of a split word count as nothing, and neither does a middle piece: in b.txt "phen-"
// both ends one split and starts the next. "well-known" is one form of its own, so the single
// "known" comes from "Known" in b.txt, and "facts" there does not add to "fact". Lookups ignore
// letter case.
TEST(Vocabulary, CountsWordsButNotTheFragmentsOfSplitWords) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt", "A well-known fact,\r\nwell-known and hy-\r\nphen\r\n");
    const std::string b = temp.Write("b.txt", "Known facts: hy-\r\nphen-\r\nated.\r\n");
    Vocabulary vocabulary;
    vocabulary.ReadFile(a);
    vocabulary.ReadFile(b);
    vocabulary.Finish();
    const WordCounts& folder = vocabulary.Folder();
    EXPECT_EQ(folder.Count("well-known"), 2u);
    EXPECT_EQ(folder.Count("WELL-KNOWN"), 2u);
    EXPECT_EQ(folder.Count("known"), 1u);
    EXPECT_EQ(folder.Count("fact"), 1u);
    EXPECT_EQ(folder.Count("hy"), 0u);
    EXPECT_EQ(folder.Count("phen"), 0u);
    EXPECT_EQ(folder.Count("ated"), 0u);
    EXPECT_EQ(folder.Count("and"), 1u);
}

// A file's own counts hold only what its split words need. The split e-/mail asks for "email",
// "e-mail" and its two split keys, which makes the size 4; "words" is left out. A file that was
// not read has empty counts.
TEST(Vocabulary, KeepsOfEachFileTheFormsItsHyphensAskAbout) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt", "email e-mail email and more words\r\nan e-\r\nmail\r\n");
    Vocabulary vocabulary;
    vocabulary.ReadFile(a);
    const WordCounts& file = vocabulary.File(a);
    EXPECT_EQ(file.Count("email"), 2u);
    EXPECT_EQ(file.Count("e-mail"), 1u);
    EXPECT_EQ(file.Count("words"), 0u);
    const HyphenSite site = HyphenSite::Of("an e-", "mail");
    EXPECT_EQ(file.Count(site.SplitHereKey()), 1u);
    EXPECT_EQ(file.Count(site.SplitAnywhereKey()), 1u);
    EXPECT_EQ(file.Size(), 4u);
    EXPECT_EQ(vocabulary.File(temp / "other.txt").Size(), 0u);
}

// The word is split four times: non-/infringement in both files, nonin-/fringement in the first
// and NONINFRINGE-/MENT in the second. The "here" key counts splits at one place, so the folder
// has 2 and 1, while the "anywhere" key counts all 4 and is the same from either site. The word is
// written whole nowhere, so its plain count stays 0.
TEST(Vocabulary, CountsWhereLineEndsSplitEachWord) {
    TempDir temp;
    const std::string a = temp.Write("a.txt", "no non-\r\ninfringement, nonin-\r\nfringement\r\n");
    const std::string b = temp.Write("b.txt", "NONINFRINGE-\r\nMENT; non-\r\ninfringement\r\n");
    Vocabulary vocabulary;
    vocabulary.ReadFile(a);
    vocabulary.ReadFile(b);
    vocabulary.Finish();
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
        EXPECT_EQ(c.counts.Count("noninfringement"), 0u);
    }
}

// Several chunks, counted on several threads: every line ends in a split word that the next
// line goes on with, so every cut between chunks falls inside one.
TEST(Vocabulary, FileOfManyChunksCountsAsOne) {
    // Each "another-" takes the "thing" that starts the next line, so only the first line's
    // "thing" counts as a word. Every tenth line writes "anotherthing" whole, which gives 2000 /
    // 10 = 200. The last "another-" has no line after it and still adds no "another".
    TempDir temp;
    constexpr int kLines = 2000;
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += i % 10 == 0 ? "thing plain anotherthing another-\r\n" : "thing plain another-\r\n";
    const std::string path = temp.Write("big.txt", text);
    Vocabulary vocabulary(256);
    vocabulary.ReadFile(path);
    vocabulary.Finish();
    EXPECT_EQ(vocabulary.Folder().Count("plain"), static_cast<std::uint32_t>(kLines));
    EXPECT_EQ(vocabulary.Folder().Count("thing"), 1u);
    EXPECT_EQ(vocabulary.Folder().Count("another"), 0u);
    EXPECT_EQ(vocabulary.File(path).Count("anotherthing"), static_cast<std::uint32_t>(kLines / 10));
    EXPECT_EQ(vocabulary.File(path).Count("another-thing"), 0u);
}

TEST(Vocabulary, ShiftJisTextAndUnreadableFilesAddNothing) {
    TempDir temp;
    // Katakana whose second bytes are the letters A, C and E.
    const std::string sjis = temp.Write("sjis.txt", "\x83\x41\x83\x43\x83\x45\r\n");
    Vocabulary vocabulary;
    vocabulary.ReadFile(sjis);
    // A file that cannot be read must not throw, or one bad input would end the count.
    vocabulary.ReadFile(temp / "missing.txt");
    vocabulary.Finish();
    EXPECT_EQ(vocabulary.Folder().Size(), 0u);
}

// In a.txt the splits of non-linear and self-evident are backed by the same words written with a
// hyphen, while "cooperative" speaks for joining, so "cooper-" is not learned. In b.txt "non-"
// also stands before "sense", and no text writes "non-sense"; that one split is enough to drop
// "non-".
TEST(LearnedWords, OnlyWordsTheEvidenceAlwaysKeeps) {
    TempDir temp;
    const std::string a =
        temp.Write("a.txt",
                   "non-linear and non-free, self-evident, cooperative\r\n"
                   "a non-\r\nlinear one, a self-\r\nevident truth, a cooper-\r\native\r\n");
    const std::string b = temp.Write("b.txt", "the non-\r\nfree and the non-\r\nsense\r\n");
    EXPECT_EQ(LearnedWords({a}), (std::vector<std::string>{"non-", "self-"}));
    EXPECT_EQ(LearnedWords({a, b}), std::vector<std::string>{"self-"});
}

// "none" in either case is a choice and gives null, while a name or path that leads to no
// dictionary is an error and throws.
TEST(SpellDictionary, NamesPathsAndNone) {
    EXPECT_EQ(SpellDictionary::Open("none"), nullptr);
    EXPECT_EQ(SpellDictionary::Open("NONE"), nullptr);
    EXPECT_THROW(SpellDictionary::Open("xx_NOWHERE"), std::runtime_error);
    TempDir temp;
    EXPECT_THROW(SpellDictionary::Open(temp / "missing.dic"), std::runtime_error);
}

// Where the system has hunspell's en_US (Debian's hunspell-en-us), the default finds it.
TEST(SpellDictionary, DefaultIsTheInstalledEnglish) {
    const std::unique_ptr<SpellDictionary> dictionary = SpellDictionary::Open("");
    // A default that is not installed gives null instead of throwing, so the test can be skipped.
    if (!dictionary)
        GTEST_SKIP() << "no en_US hunspell dictionary here";
    EXPECT_TRUE(dictionary->Knows("hyphenation"));
    EXPECT_TRUE(dictionary->Knows("Cooperative"));
    EXPECT_FALSE(dictionary->Knows("hyphenatoin"));
    EXPECT_TRUE(SpellDictionary::Open("/usr/share/hunspell/en_US.dic")->Knows("word"));
}

}  // namespace
