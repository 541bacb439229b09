/*
 * Checks upper-casing and case-blind comparison of byte strings that may hold UTF-8 or Shift-JIS.
 * Only the letters a to z change, and bytes that belong to a multi-byte character stay as they
 * are. The comparison tests expect the same folding, and the last one uses it as a sort order.
 */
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
    // The boundary row holds the direct neighbours of both letter ranges, which must not shift.
    // The row with a NUL needs the s suffix, because a plain literal would end at that byte.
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

// A name that is not valid UTF-8 is Shift-JIS: the second byte of a double-byte character is
// no letter, even where it has the value of one (テ is 0x83 0x65, "e").
TEST(AnsiUpper, SkipsTheSecondByteOfShiftJisCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Validity as UTF-8 decides how bytes pair up. E3 81 81 is a valid character, so the x after
    // it is a letter and becomes X. E0 81 81 is overlong, so the text is read as the pairs E0 81
    // and 81 78, and the x is a second byte that stays.
    const Case cases[] = {
        {"KatakanaName", "\x83\x65\x83\x4C\x83\x58\x83\x67.txt",
         "\x83\x65\x83\x4C\x83\x58\x83\x67.TXT"},
        {"LetterAfterDoubleByte", "\x83\x41x", "\x83\x41X"},
        {"HalfWidthKatakanaIsSingleByte", "\xB1x\x83\x65", "\xB1X\x83\x65"},
        {"LeadByteAtTheEnd", "x\x83", "X\x83"},
        {"Utf8StaysUtf8", "\xE3\x81\x81x", "\xE3\x81\x81X"},
        {"Utf8KatakanaName", "\u30C6\u30AD\u30B9\u30C8.txt", "\u30C6\u30AD\u30B9\u30C8.TXT"},
        {"OverlongUtf8IsShiftJis", "\xE0\x81\x81x", "\xE0\x81\x81x"},
        {"Utf8SurrogateIsShiftJis", "\xED\xA0\x81x", "\xED\xA0\x81x"},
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
    // Letters count as capitals: "_" is 0x5F and comes after "A" at 0x41, though it would come
    // before "a" at 0x61. Bytes compare unsigned, so 0x83 follows "z" instead of being negative.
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
        {"ShiftJisSecondByteKeepsItsCase", "\x83\x65", "\x83\x45", 1},
        {"ShiftJisNameIgnoringCase", "\x83\x65.txt", "\x83\x65.TXT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int got = CompareNoCase(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is fixed.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
        EXPECT_EQ(EqualsNoCase(c.a, c.b), c.sign == 0);
    }
}

// Names equal but for case are ordered by their bytes, so "A.txt" precedes "a.TXT". std::sort does
// not keep the order of equal elements, so the comparison has to settle ties itself.
TEST(LessNoCase, SortsIgnoringCaseWithStableTies) {
    std::vector<std::string> names = {"b.txt", "README", "a.TXT", "A.txt", "readme", "_x"};
    std::sort(names.begin(), names.end(), LessNoCase());
    EXPECT_EQ(names,
              (std::vector<std::string>{"A.txt", "a.TXT", "b.txt", "README", "readme", "_x"}));
    // std::sort requires that nothing is less than itself.
    EXPECT_FALSE(LessNoCase()("same", "same"));
}

}  // namespace
