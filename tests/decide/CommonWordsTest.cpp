#include "decide/CommonWords.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

// A word list as wamerican writes it, one word a line, names and possessives among them; and
// one with CR LF line ends and blanks.
TEST(CommonWords, KnowsTheWordsOfItsListsInAnyLetterCase) {
    CommonWords words;
    words.Add("network\nAmerica\nAmerica's\n");
    words.Add("colour \r\n\r\ngrey\r\n");
    for (const char* word : {"network", "america", "america's", "colour", "grey"})
        EXPECT_TRUE(words.Knows(word)) << word;
    for (const char* word : {"swordfish", "", "colour ", "net"})
        EXPECT_FALSE(words.Knows(word)) << word;
}

// en_US reads american-english and en_GB british-english, those that are there; a language
// without a list, or no list at all, is none.
TEST(CommonWords, TheListsOfTheLanguagesAreReadFromTheFolder) {
    TempDir dir;
    const std::string folder = dir.Path() + "/";
    EXPECT_EQ(CommonWords::Of({"en_US", "en_GB"}, folder), nullptr);
    dir.Write("american-english", "color\n");
    const auto american = CommonWords::Of({"en_US", "en_GB", "de_DE"}, folder);
    ASSERT_NE(american, nullptr);
    EXPECT_TRUE(american->Knows("color"));
    dir.Write("british-english", "colour\n");
    const auto both = CommonWords::Of({"en_US", "en_GB"}, folder);
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(both->Knows("color"));
    EXPECT_TRUE(both->Knows("colour"));
    EXPECT_FALSE(CommonWords::Of({"en_GB"}, folder)->Knows("color"));
    EXPECT_EQ(CommonWords::Of({"de_DE"}, folder), nullptr);
    EXPECT_EQ(CommonWords::Of({}, folder), nullptr);
}

// A pipe, a folder or a device at a list's name is refused, never read.
TEST(CommonWords, OnlyARegularFileIsRead) {
    TempDir dir;
    const std::string folder = dir.Path() + "/";
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        const std::string name = dir / "american-english";
        ::unlink(name.c_str());
        ASSERT_EQ(::symlink(c.path.c_str(), name.c_str()), 0);
        EXPECT_THROW(CommonWords::Of({"en_US"}, folder), std::system_error);
    }
}

}  // namespace
