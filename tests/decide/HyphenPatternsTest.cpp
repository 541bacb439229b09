#include "decide/HyphenPatterns.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "support/NotAFile.h"
#include "support/TempDir.h"

namespace {

// A libhyphen file in small: its character set, an option, a comment, a line end of CR LF, a
// pattern that changes letters, and a second set after NEXTLEVEL.
const char kFile[] =
    "UTF-8\n"
    "LEFTHYPHENMIN 2\n"
    "% breaks between n and t, but not in \"ont\"\n"
    "n1t\r\n"
    "on2t\n"
    ".un1\n"
    "c1k/k=,1\n"
    "NEXTLEVEL\n"
    "r1r\n";

TEST(HyphenPatterns, AllowBreaksWhereAPatternsOddValueIsHighest) {
    HyphenPatterns patterns;
    patterns.Add(kFile);
    const struct {
        const char* word;
        std::size_t at;
        bool allowed;
    } cases[] = {
        {"pantry", 3, true},    // n1t
        {"content", 3, false},  // on2t outweighs n1t
        {"undo", 2, true},      // .un1 at the word's start
        {"fundo", 3, false},    // but nowhere else
        {"packing", 3, false},  // the pattern that changes letters is passed over
        {"carry", 3, true},     // the second set's r1r
        {"pantry", 2, false},   // no pattern there
        {"pantry", 0, false},  {"pantry", 6, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(patterns.AllowsBreak(c.word, c.at), c.allowed) << c.word << " at " << c.at;
}

TEST(HyphenPatterns, WithoutPatternsNoBreakIsAllowed) {
    HyphenPatterns patterns;
    patterns.Add("UTF-8\nLEFTHYPHENMIN 2\n");
    EXPECT_FALSE(patterns.AllowsBreak("pantry", 3));
}

TEST(HyphenPatterns, ALanguageIsReadFromItsFileInTheFolder) {
    TempDir dir;
    dir.Write("hyph_xx_XX.dic", kFile);
    const std::string folder = dir.Path() + "/";
    const auto patterns = HyphenPatterns::Of("xx_XX", folder);
    ASSERT_NE(patterns, nullptr);
    EXPECT_TRUE(patterns->AllowsBreak("pantry", 3));
    EXPECT_EQ(HyphenPatterns::Of("yy_YY", folder), nullptr);
    dir.Write("hyph_zz_ZZ.dic", "UTF-8\n% no patterns\n");
    EXPECT_EQ(HyphenPatterns::Of("zz_ZZ", folder), nullptr);
}

// A pipe, a folder or a device at the file's name is refused, never read.
TEST(HyphenPatterns, OnlyARegularFileIsRead) {
    TempDir dir;
    const std::string folder = dir.Path() + "/";
    for (const NotAFile& c : MakeNotAFiles(dir)) {
        SCOPED_TRACE(c.name);
        const std::string name = dir / "hyph_xx_XX.dic";
        ::unlink(name.c_str());
        ASSERT_EQ(::symlink(c.path.c_str(), name.c_str()), 0);
        EXPECT_THROW(HyphenPatterns::Of("xx_XX", folder), std::system_error);
    }
}

}  // namespace
