/*
 * Checks how a hyphen at the end of a line is classed, and which runs of letters in a text count
 * as words. The first test passes each line through LineWords::Content and then LineEndHyphen::Of,
 * so it covers the two together. Both tables mix ASCII with Shift-JIS and UTF-8, because a byte
 * that looks like a letter may belong to a longer character.
 */
#include "conversion/LineEndHyphen.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/LineWords.h"

namespace {

using Form = LineEndHyphen::Form;

TEST(LineEndHyphen, TellsSplitWordsFromDashesAndLoneHyphens) {
    // The word reaches back to the last blank and keeps its punctuation and hyphen; the stem is
    // only the letters and inner hyphens before the final hyphen. "see (self-" gives the word
    // "(self-" and the stem "self". A hyphen with no letter right before it has no stem.
    const struct {
        const char* name;
        std::string line;
        Form form;
        std::string word;
        std::string stem;
    } cases[] = {
        {"split word", "a hyphen-\n", Form::Hyphen, "hyphen-", "hyphen"},
        {"trailing blanks trimmed", "a hyphen- \t\n", Form::Hyphen, "hyphen-", "hyphen"},
        {"punctuation before the word", "see (self-\n", Form::Hyphen, "(self-", "self"},
        {"hyphenated stem", "the state-of-the-\n", Form::Hyphen, "state-of-the-", "state-of-the"},
        {"capital letter", "NON-", Form::Hyphen, "NON-", "NON"},
        {"dash", "a dash--\n", Form::Dash, "dash--", ""},
        {"after a blank", "x -\n", Form::Lone, "-", ""},
        {"after a digit", "1990-\n", Form::Lone, "1990-", ""},
        {"alone", "-\n", Form::Lone, "-", ""},
        {"no hyphen", "plain line\n", Form::None, "", ""},
        {"empty", "\n", Form::None, "", ""},
        {"content ends at NUL", std::string("ab\0cd-\n", 7), Form::None, "", ""},
        // The second byte of the Shift-JIS katakana A is 0x41, the letter A.
        {"Shift-JIS second byte", "\x83\x41-\n", Form::Lone, "\x83\x41-", ""},
        {"letter after Shift-JIS", "\x83\x41z-\n", Form::Hyphen, "\x83\x41z-", "z"},
        {"half-width katakana", "\xB1-\n", Form::Lone, "\xB1-", ""},
        // In UTF-8 the last byte of the left quotation mark is 0x9C, a Shift-JIS first byte.
        {"letter after a UTF-8 quote", "see \xE2\x80\x9Ctime-\n", Form::Hyphen, "\xE2\x80\x9Ctime-",
         "time"},
        {"UTF-8 quote alone", "\xE2\x80\x98-\n", Form::Lone, "\xE2\x80\x98-", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // c_str() is read up to the first NUL, so the row built with an explicit length of 7 is
        // seen as "ab" and has no hyphen.
        const LineEndHyphen end = LineEndHyphen::Of(LineWords::Content(c.line.c_str()));
        EXPECT_EQ(end.form, c.form);
        if (c.form != Form::None) {
            EXPECT_EQ(end.word, c.word);
        }
        EXPECT_EQ(end.stem, c.stem);
    }
}

TEST(LineWords, TokensAreLetterRunsWithInnerHyphens) {
    // A hyphen belongs to a token only between two letters, so "pre- and--post x-" gives pre, and,
    // post, x. Digits and apostrophes end a run: "42nd" leaves "nd".
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"words and punctuation",
         "A well-known, self-evident fact.",
         {"A", "well-known", "self-evident", "fact"}},
        {"dash and end hyphens", "pre- and--post x-", {"pre", "and", "post", "x"}},
        {"digits and apostrophes", "don't 42nd", {"don", "t", "nd"}},
        {"Shift-JIS passes", "\x83\x41\x83\x43 ok \x82\x60", {"ok"}},
        {"UTF-8 quotes",
         "\xE2\x80\x98gettext\xE2\x80\x99 and \xE2\x80\x9Cmsgmerge\xE2\x80\x9D",
         {"gettext", "and", "msgmerge"}},
        // Not UTF-8 as a whole: the same bytes read as Shift-JIS take the letter after 0x98.
        {"Shift-JIS around the same bytes", "\x83\x41 \xE2\x80\x98gettext", {"ettext"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> tokens;
        // The callback gets views, which are copied into strings for the comparison.
        LineWords::ForEachToken(c.text, [&](std::string_view t) { tokens.emplace_back(t); });
        EXPECT_EQ(tokens, c.tokens);
    }
}

}  // namespace
