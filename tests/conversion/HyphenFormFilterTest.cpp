/*
 * Checks, byte for byte, how a line filter joins split words when characters other than "-" may
 * also mark the split. A helper feeds lines one at a time through a form filter wrapped around a
 * plain line filter and concatenates what comes back; the tables hold input, named forms and
 * expected bytes. Many rows guard the opposite case, in which bytes that look like a form belong
 * to a Shift-JIS or UTF-8 character and must pass unchanged. The plain filter's own table is run
 * again here, and the last tests cover the parsing of form names.
 */
#include "conversion/HyphenFormFilter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilterCases.h"
#include "support/NamedCase.h"

namespace {

// Lines through one filter with the named forms, as the run feeds them: each copied into the
// line buffer and NUL-terminated.
std::string FilterLines(const std::vector<std::string>& forms,
                        const std::vector<std::string>& lines,
                        const std::vector<std::string>& words = {},
                        const ConversionOptions& options = KeepBlanks()) {
    // The exception words are complete before the line filter is built from them, and the line
    // filter exists before the form filter that wraps it.
    ExceptionWordSet set;
    for (const std::string& word : words)
        set.Add(word);
    const LineFilter lineFilter(options, set);
    HyphenFormFilter filter(lineFilter, HyphenForms::FromNames(forms));
    // Called before the first line as well as between files, so each file begins without a join
    // left open by the one before.
    filter.StartFile();
    std::array<char, LineFilter::kBufferSize> buffer{};
    std::string output;
    for (const std::string& line : lines) {
        // The marker is an instruction to this loop and never reaches the filter as text.
        if (line == kNextFile) {
            filter.StartFile();
            continue;
        }
        // Copies by size, not up to a NUL, so rows with a NUL inside the line deliver the bytes
        // after it too. A row's line has to be shorter than kBufferSize, which leaves room for the
        // terminator.
        std::memcpy(buffer.data(), line.data(), line.size());
        // Ends the line here, since the buffer still holds the tail of any longer line before it.
        buffer[line.size()] = '\0';
        // Appended at once, before the next line overwrites the buffer, so it does not matter
        // whether the result lies in that buffer.
        output += filter.FilterLine(buffer.data());
    }
    // There is no closing call after the last line. A text that ends in a joined hyphen therefore
    // ends without a line end, and the next file's first line follows directly: "the end" and
    // "next file" give "the endnext file".
    return output;
}

// The base holds the name. As an aggregate's base is initialised before its members, the name
// comes first in each row.
struct FormCase : NamedCase<FormCase> {
    // Naming other forms switches "-" off unless "ascii" is named too: with "not" alone, "well-"
    // at a line end stays text and the next line is not joined.
    std::vector<std::string> forms;
    std::vector<std::string> lines;
    // Written with "-" whatever form the line uses: "socio-" also matches "socio" before a not
    // sign or "=", and the output then has "-". Before a soft hyphen it matches nothing, and the
    // word is joined without a hyphen.
    std::vector<std::string> words;
    // Where a letter from a to f follows a hex escape, the literal is split, as in "\xE9" "a".
    // Otherwise the escape would take the letter in as another digit.
    std::string expected;
};

// Shift-JIS: 日本語く, whose く is 0x82 0xAD; ぎ is 0x82 0xAC; ﾁｭｰ and ｷｬ are half-width
// katakana whose small yu and ya are the single bytes 0xAD and 0xAC.
const std::string kSjisKu = "\x93\xFA\x96\x7B\x8C\xEA\x82\xAD";
// Ends in the byte that is the not sign in Latin-1, so "latin1-not" has to see the pair as one
// character.
const std::string kSjisGi = "\x82\xAC";
// Read as Latin-1 this begins with a letter and a soft hyphen, which makes it a test for removal
// inside a line as well as at its end.
const std::string kSjisChuu = "\xC1\xAD\xB0";
const std::string kSjisKya = "\xB7\xAC";
// Followed by 0xAD or 0xAC, the second byte looks like a letter before a Latin-1 form. Only
// pairing it with 0x83 shows that no letter stands there.
const std::string kSjisA = "\x83\x41";  // ア, whose second byte is the letter A

// clang-format off
const std::vector<FormCase> kFormCases = {
    // Each form joins when named.
    {"SoftHyphen", {"soft"}, {"hyphen\xC2\xAD\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"U2010", {"u2010"}, {"hyphen\xE2\x80\x90\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"U2011", {"u2011"}, {"hyphen\xE2\x80\x91\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"NotSign", {"not"}, {"hyphen\xC2\xAC\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"Equals", {"equals"}, {"hyphen=\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"Oblique", {"oblique"}, {"hyphen\xE2\xB8\x97\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"Latin1Soft", {"latin1-soft"}, {"hyphen\xAD\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"Latin1Not", {"latin1-not"}, {"hyphen\xAC\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"NamesIgnoreCase", {"NOT"}, {"hyphen\xC2\xAC\n", "ated word\n"}, {}, "hyphenated\nword\n"},
    {"AsciiAndAnotherFormTogether", {"ascii", "not"},
     {"one-\n", "two\xC2\xAC\n", "three four\n"}, {}, "onetwothree\nfour\n"},
    {"FormAfterAccentedLetter", {"not"}, {"caf\xC3\xA9\xC2\xAC\n", "ier x\n"}, {},
     "caf\xC3\xA9ier\nx\n"},
    {"TrailingBlanksAfterFormAreTrimmed", {"not"}, {"hyphen\xC2\xAC \t\n", "ated word\n"}, {},
     "hyphenated\nword\n"},
    {"LastLineOfAFileKeepsNoForm", {"not"}, {"the end\xC2\xAC\n", kNextFile, "next file\n"}, {},
     "the endnext file\n"},

    // A form that is not named stays text.
    {"FormNotNamedStaysText", {"ascii"}, {"hyphen\xC2\xAC\n", "ated word\n"}, {},
     "hyphen\xC2\xAC\nated word\n"},
    {"Latin1NotIsNotTheUtf8Form", {"not"}, {"hyphen\xAC\n", "ated word\n"}, {},
     "hyphen\xAC\nated word\n"},
    {"Utf8NotIsNotTheLatin1Form", {"latin1-not"}, {"hyphen\xC2\xAC\n", "ated word\n"}, {},
     "hyphen\xC2\xAC\nated word\n"},

    // Where a form does not count.
    {"FormAfterBlankStaysText", {"equals"}, {"x =\n", "y z\n"}, {}, "x =\ny z\n"},
    {"FormAfterPunctuationStaysText", {"equals"}, {"a+=\n", "b c\n"}, {}, "a+=\nb c\n"},
    {"DoubledFormStaysText", {"equals"}, {"a==\n", "b c\n"}, {}, "a==\nb c\n"},
    {"FormAfterAsciiHyphenStaysText", {"ascii", "u2010"}, {"a-\xE2\x80\x90\n", "b c\n"}, {},
     "a-\xE2\x80\x90\nb c\n"},
    {"LineOfOneFormStaysText", {"not"}, {"\xC2\xAC\n", "b c\n"}, {}, "\xC2\xAC\nb c\n"},
    {"DashStaysADash", {"ascii", "not"}, {"dash--\n", "next line\n"}, {}, "dash--\nnext line\n"},

    // A kept hyphen becomes "-"; a soft hyphen is never kept.
    {"ListedWordKeepsNotSignAsHyphen", {"not"}, {"a socio\xC2\xAC\n", "economic study\n"},
     {"socio-"}, "a socio-economic\nstudy\n"},
    {"ListedWordKeepsEqualsAsHyphen", {"equals"}, {"a socio=\n", "economic study\n"},
     {"socio-"}, "a socio-economic\nstudy\n"},
    {"ListedWordNeverKeepsSoftHyphen", {"soft"}, {"a socio\xC2\xAD\n", "economic study\n"},
     {"socio-"}, "a socioeconomic\nstudy\n"},
    {"ListedWordNeverKeepsLatin1SoftHyphen", {"latin1-soft"}, {"a socio\xAD\n", "economic x\n"},
     {"socio-"}, "a socioeconomic\nx\n"},

    // Without ascii a final "-" is an ordinary byte.
    {"WithoutAsciiHyphenIsText", {"not"}, {"well-\n", "known word\n"}, {},
     "well-\nknown word\n"},
    {"WithoutAsciiHyphenClosesAJoin", {"not"}, {"a hy\xC2\xAC\n", "phen-\n", "next\n"}, {},
     "a hyphen-\nnext\n"},
    {"WithoutAsciiListedWordIsText", {"not"}, {"socio-\n", "economic x\n"}, {"socio-"},
     "socio-\neconomic x\n"},

    // Soft hyphens inside a line.
    {"SoftHyphensInsideALineAreRemoved", {"soft"}, {"in\xC2\xADside the li\xC2\xADne\n"}, {},
     "inside the line\n"},
    {"SoftHyphensInsideAndAtTheEnd", {"soft"}, {"in\xC2\xADter\xC2\xAD\n", "national law\n"}, {},
     "international\nlaw\n"},
    {"SoftHyphenBeforeTrailingBlankJoins", {"soft"}, {"hyphen\xC2\xAD \n", "ated word\n"}, {},
     "hyphenated\nword\n"},
    {"SoftHyphenAfterBlankIsRemovedAndTrimmed", {"soft"}, {"word \xC2\xAD\n", "next\n"}, {},
     "word\nnext\n"},
    {"SoftHyphensStayWhenNotNamed", {"not"}, {"in\xC2\xADside\n"}, {}, "in\xC2\xADside\n"},
    {"Latin1SoftHyphensInsideALineAreRemoved", {"latin1-soft"}, {"in\xADside\n"}, {},
     "inside\n"},
    {"SoftHyphensInsideAnInvalidUtf8LineStay", {"soft"}, {"caf\xE9 in\xC2\xADside\n"}, {},
     "caf\xE9 in\xC2\xADside\n"},

    // Shift-JIS and UTF-8 bytes that equal the Latin-1 forms are never touched.
    {"ShiftJisSecondByteAdAtTheEnd", {"latin1-soft"}, {kSjisKu + "\n", "next line\n"}, {},
     kSjisKu + "\nnext line\n"},
    {"ShiftJisSecondByteAcAtTheEnd", {"latin1-not"}, {kSjisGi + "\n", "next line\n"}, {},
     kSjisGi + "\nnext line\n"},
    {"ShiftJisSecondByteAdInside", {"latin1-soft"}, {kSjisKu + kSjisKu + "\n"}, {},
     kSjisKu + kSjisKu + "\n"},
    {"ShiftJisHalfWidthYuAtTheEnd", {"latin1-soft"}, {"\xC1\xAD\n", "next line\n"}, {},
     "\xC1\xAD\nnext line\n"},
    {"ShiftJisHalfWidthYuInside", {"latin1-soft"}, {kSjisChuu + "\n"}, {}, kSjisChuu + "\n"},
    {"ShiftJisHalfWidthYaAtTheEnd", {"latin1-not"}, {kSjisKya + "\n", "next line\n"}, {},
     kSjisKya + "\nnext line\n"},
    {"ShiftJisKanaThatSpellTheUtf8NotSign", {"not", "soft"}, {"\xB6\xC2\xAC\n", "\xB6\xC2\xAD\n"},
     {}, "\xB6\xC2\xAC\n\xB6\xC2\xAD\n"},
    {"ShiftJisWithEveryFormOn",
     {"ascii", "soft", "u2010", "u2011", "not", "equals", "oblique", "latin1-soft", "latin1-not"},
     {kSjisKu + kSjisGi + "\n", kSjisChuu + kSjisKya + "\n"}, {},
     kSjisKu + kSjisGi + "\n" + kSjisChuu + kSjisKya + "\n"},
    {"ShiftJisSecondByteLikeALetterBeforeYu", {"latin1-soft"},
     {kSjisA + "\xAD\n", kSjisA + "\xAD" + kSjisA + "\n"}, {},
     kSjisA + "\xAD\n" + kSjisA + "\xAD" + kSjisA + "\n"},
    {"ShiftJisSecondByteLikeALetterBeforeYa", {"latin1-not"}, {kSjisA + "\xAC\n", "x y\n"}, {},
     kSjisA + "\xAC\nx y\n"},
    {"LetterAfterAccentPairedAsShiftJisStays", {"latin1-not"}, {"pr\xE9" "a\xAC\n", "x y\n"}, {},
     "pr\xE9" "a\xAC\nx y\n"},
    {"Utf8CharacterEndingInAdIsNoLatin1SoftHyphen", {"latin1-soft"}, {"caf\xC3\xAD\n", "x y\n"},
     {}, "caf\xC3\xAD\nx y\n"},
    {"Cp1252LineWithAccentsJoinsAtNotSign", {"latin1-not"},
     {"Gr\xFC\xDF" "e, Trennung\xAC\n", "en x\n"}, {}, "Gr\xFC\xDF" "e, Trennungen\nx\n"},
};
// clang-format on

class HyphenFormCase : public testing::TestWithParam<FormCase> {};

// The bytes around a form decide whether it counts. After 0xB6, which cannot begin a UTF-8
// character, 0xC2 0xAC stays as it is even with "not" named. In the same way 0xAD after 0xC3 is
// the end of a UTF-8 letter, not a Latin-1 soft hyphen.
TEST_P(HyphenFormCase, GivesExpectedBytes) {
    const FormCase& c = GetParam();
    EXPECT_EQ(FilterLines(c.forms, c.lines, c.words), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HyphenFormCase, testing::ValuesIn(kFormCases), CaseName());

// Blanks are treated before the join. With DeleteAll the second line's indent is gone, so "phen"
// meets "hy" directly; a kept indent would break the join at its first blank. With collapsing,
// "phen  rest" first becomes "phen rest", and its one remaining space turns into the line end.
TEST(HyphenFormFilter, LeadingBlankOptionsApplyAsWithoutForms) {
    EXPECT_EQ(FilterLines({"not"}, {"   hy\xC2\xAC\n", "  phen rest\n"}, {}, DeleteAll()),
              "hyphen\nrest\n");
    EXPECT_EQ(FilterLines({"not"}, {"a  b  hy\xC2\xAC\n", "phen  rest\n"}, {}, KeepBlanks(true)),
              "a b hyphen\nrest\n");
}

// The filter's own table: with ascii alone it gives the filter's bytes, and with every other
// form named besides, text that holds none of them comes out the same.
TEST(HyphenFormFilter, FilterCasesGiveTheFiltersBytes) {
    // Has to name each form there is; one left out would not be checked against the plain filter's
    // table.
    const std::vector<std::string> every = {"ascii",  "soft",    "u2010",       "u2011",     "not",
                                            "equals", "oblique", "latin1-soft", "latin1-not"};
    for (const FilterCase& c : kFilterCases) {
        SCOPED_TRACE(c.name);
        // Both runs expect the same bytes, so a row added to the shared table must not contain any
        // form besides "-", or the second check would no longer fit it.
        EXPECT_EQ(FilterLines({"ascii"}, c.lines, c.words, c.options), c.expected);
        EXPECT_EQ(FilterLines(every, c.lines, c.words, c.options), c.expected);
    }
}

// The exception's text is the refused name and nothing more. "ascii" stands first to show that the
// message picks out the bad name, not the first one. FAIL() is reached only when nothing was
// thrown.
TEST(HyphenForms, UnknownNameIsRefusedByName) {
    try {
        HyphenForms::FromNames({"ascii", "dash"});
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "dash");
    }
}

// An empty list means "-" alone, not no form at all, and a repeated name or another letter case
// adds nothing. Naming "soft" replaces that default instead of extending it, which the last line
// confirms.
TEST(HyphenForms, DefaultAndRepeatedAsciiAreAsciiOnly) {
    EXPECT_TRUE(HyphenForms().OnlyAscii());
    EXPECT_TRUE(HyphenForms::FromNames({}).OnlyAscii());
    EXPECT_TRUE(HyphenForms::FromNames({"ascii", "ASCII"}).OnlyAscii());
    EXPECT_FALSE(HyphenForms::FromNames({"soft"}).OnlyAscii());
    EXPECT_FALSE(HyphenForms::FromNames({"soft"}).Has(HyphenForm::Ascii));
}

}  // namespace
