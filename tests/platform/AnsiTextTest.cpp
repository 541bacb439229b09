#include "platform/AnsiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(AnsiUpper, ChangesOnlyTheLettersAToZ) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"Ascii", "read.txt", "READ.TXT"},
        {"Boundaries", "`az{@AZ[", "`AZ{@AZ["},
        {"HalfWidthKatakana", "\xCC\xA7\xB2\xD9", "\xCC\xA7\xB2\xD9"},
        {"Utf8Japanese", "\u3042a\u30A2", "\u3042A\u30A2"},
        {"Latin1Accents", "\xE9\xE0", "\xE9\xE0"},
        {"NulKept", "a\0b"s, "A\0B"s},
        {"Empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnsiUpper(c.text), c.expected);
    }
}

TEST(CompareNoCase, OrdersIgnoringTheCaseOfLetters) {
    struct Case {
        const char* name;
        std::string a, b;
        int sign;
    };
    const Case cases[] = {
        {"EqualIgnoringCase", "FileName", "FILENAME", 0},
        {"Empty", "", "", 0},
        {"PrefixFirst", "file", "FILE1", -1},
        {"LongerLast", "FILE1", "file", 1},
        {"LettersAsCapitals", "_", "a", 1},
        {"UnderscoreAfterZ", "_", "Z", 1},
        {"BracketBeforeUnderscore", "[", "_", -1},
        {"HighBytesUnsigned", "\x83", "z", 1},
        {"NulIsAByte", "a\0b"s, "a\0c"s, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int got = CompareNoCase(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.sign == 0);
    }
}

TEST(LessNoCase, SortsIgnoringCaseWithStableTies) {
    std::vector<std::string> names = {"b.txt", "README", "a.TXT", "A.txt", "readme", "_x"};
    std::sort(names.begin(), names.end(), LessNoCase());
    EXPECT_EQ(names,
              (std::vector<std::string>{"A.txt", "a.TXT", "b.txt", "README", "readme", "_x"}));
    EXPECT_FALSE(LessNoCase()("same", "same"));
}

}  // namespace
