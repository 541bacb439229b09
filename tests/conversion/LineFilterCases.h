/*
 * Holds the expected behaviour of the line filter as data, with short builders for the blank
 * options its rows use. Code that runs the table feeds a row's lines in order to one filter,
 * starts a new file at the marker and compares the joined output with the expected text. The
 * constants are inline so that several test files can include them and share one definition. The
 * marker has to stay defined before the table, which copies it into a row.
 */
#pragma once

#include <string>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "support/NamedCase.h"

// The line filter's behaviour as a table: each case feeds its lines, in order, to one filter
// (lines as a read delivers them, line end "\n" included) and expects the concatenated output.
// kNextFile between two lines starts a new input file.

inline const std::string kNextFile = "<next file>";

// The name sits in the base, which is initialised before the members, so it comes first in a row
// and the other values follow in the order below.
struct FilterCase : NamedCase<FilterCase> {
    // Strings instead of C literals, because some rows hold a NUL inside the line and give the
    // length explicitly. A marker between lines drops the open join: "end-", marker, "first line"
    // gives "endfirst line", whereas without the marker the line would break after "endfirst".
    std::vector<std::string> lines;
    ConversionOptions options;
    // A word matches only if it equals the text after the line's last blank or tab, hyphen
    // included. For "a socio-" that is "socio-"; "socio", "socio- " and "a socio-" do not match.
    // The comparison sees the line after its blanks were treated, so an indent is no part of the
    // word.
    std::vector<std::string> words;
    // A joined continuation is broken at its first blank, which becomes the line end: "hyphen-"
    // and "ated word" give "hyphenated" and "word". A last line that ends in a hyphen leaves the
    // output without a line end, while a plain last line lacking one receives it.
    std::string expected;
};

// The indent stays, which also affects joins: after "prev hy-" the line "  phen rest" breaks at
// its first space, and the second space remains before "phen". A line of blanks shrinks to one
// space. With collapse, runs of spaces become one, the indent's included, but tabs are left alone.
inline ConversionOptions KeepBlanks(bool collapse = false) {
    return {LeadingBlankMode::None, 4, collapse};
}
// The indent is removed before a join is tried, so "prev hy-" and "  phen rest" give "prev hyphen"
// and "rest". A line of blanks becomes empty.
inline ConversionOptions DeleteAll(bool collapse = false) {
    return {LeadingBlankMode::DeleteAll, 4, collapse};
}
// An indent of at most the limit goes, and a deeper one is cut to the limit: with 4, four spaces
// vanish and five become four. Before a lowercase ASCII letter even a deep indent goes. A tab
// counts as one column, and a negative limit acts as 0, which deletes each indent. Collapsing
// spares the kept indent. A join breaks at it: after "hy-", six spaces are cut to four, the first
// becomes the line end and three remain.
inline ConversionOptions UpToColumn(std::int16_t limit, bool collapse = false) {
    return {LeadingBlankMode::DeleteUpToColumn, limit, collapse};
}

// clang-format off
inline const std::vector<FilterCase> kFilterCases = {
    // Joining.
    {"HyphenatedWordIsJoined",
     {"This is a hyphen-\n", "ated word in a line.\n"}, KeepBlanks(), {},
     "This is a hyphenated\nword in a line.\n"},
    {"LoneHyphenLineIsRemoved",
     {"foo\n", "-\n", "bar baz\n"}, KeepBlanks(), {},
     "foo\nbar\nbaz\n"},
    {"DoubleHyphenIsADash",
     {"dash--\n", "next line\n"}, KeepBlanks(), {},
     "dash--\nnext line\n"},
    {"HyphenAfterSpaceIsHyphenation",
     {"a -\n", "b c\n"}, KeepBlanks(), {},
     "a b\nc\n"},
    {"ChainOfHyphenatedLines",
     {"one-\n", "two-\n", "three four\n"}, KeepBlanks(), {},
     "onetwothree\nfour\n"},
    {"HyphenatedContinuationBreaksAtFirstSpace",
     {"one-\n", "two three-\n", "four five\n"}, KeepBlanks(), {},
     "onetwo\nthreefour\nfive\n"},
    {"ContinuationWithoutSpaceIsAppendedWhole",
     {"x-\n", "word\n", "next line\n"}, KeepBlanks(), {},
     "xword\nnext line\n"},
    {"TrailingBlanksAfterHyphenAreTrimmedFirst",
     {"hyphen- \t\n", "ated rest\n"}, KeepBlanks(), {},
     "hyphenated\nrest\n"},
    {"TwoLeadingSpacesAfterHyphenatedLine",
     {"prev hy-\n", "  phen rest\n"}, KeepBlanks(), {},
     "prev hy\n phen rest\n"},
    {"LeadingSpacesGoneBeforeJoinInDeleteAll",
     {"prev hy-\n", "  phen rest\n"}, DeleteAll(), {},
     "prev hyphen\nrest\n"},
    {"JoinBreaksAtKeptLeadingBlank",
     {"hy-\n", "      Phen rest\n"}, UpToColumn(4), {},
     "hy\n   Phen rest\n"},
    {"HyphenatedLineBeforeEmptyLine",
     {"hy-\n", "\n", "x\n"}, KeepBlanks(), {},
     "hy\nx\n"},
    {"HyphenatedLineBeforeBlankLineKeepingBlanks",
     {"hy-\n", "   \n"}, KeepBlanks(), {},
     "hy\n\n"},
    {"LastLineHyphenatedEndsWithoutLineEnd",
     {"first\n", "end-\n"}, KeepBlanks(), {},
     "first\nend"},
    {"LastLineWithoutLineEndGetsOne",
     {"first\n", "last"}, KeepBlanks(), {},
     "first\nlast\n"},
    {"HyphenatedLastLineWithoutLineEnd",
     {"end-"}, KeepBlanks(), {},
     "end"},
    {"NewFileResetsJoin",
     {"end-\n", kNextFile, "first line\n"}, KeepBlanks(), {},
     "endfirst line\n"},

    // Exception words.
    {"ExceptionKeepsHyphenButJoins",
     {"a socio-\n", "economic study\n"}, KeepBlanks(), {"socio-"},
     "a socio-economic\nstudy\n"},
    {"WithoutExceptionHyphenGoes",
     {"a socio-\n", "economic study\n"}, KeepBlanks(), {"other-"},
     "a socioeconomic\nstudy\n"},
    {"ExceptionIsCaseSensitive",
     {"a Socio-\n", "economic study\n"}, KeepBlanks(), {"socio-"},
     "a Socioeconomic\nstudy\n"},
    {"ExceptionWithoutHyphenNeverMatches",
     {"a socio-\n", "economic study\n"}, KeepBlanks(), {"socio"},
     "a socioeconomic\nstudy\n"},
    {"ExceptionWithTrailingSpaceDoesNotMatch",
     {"a socio-\n", "economic study\n"}, KeepBlanks(), {"socio- "},
     "a socioeconomic\nstudy\n"},
    {"KeyIsNotTheWholeLine",
     {"a socio-\n", "economic study\n"}, KeepBlanks(), {"a socio-"},
     "a socioeconomic\nstudy\n"},
    {"KeyStartsAfterTab",
     {"a\tb-\n", "c d\n"}, KeepBlanks(), {"b-"},
     "a\tb-c\nd\n"},
    {"KeyOfLineWithoutBlankIsTheWholeText",
     {"co-\n", "op\n"}, KeepBlanks(), {"co-"},
     "co-op\n"},
    {"KeyAfterCollapsedLeadingSpaces",
     {"    word-\n", "rest of it\n"}, KeepBlanks(true), {"word-"},
     " word-rest\nof it\n"},
    {"KeyAfterKeptIndent",
     {"      X-\n", "y z\n"}, UpToColumn(4), {"X-"},
     "    X-y\nz\n"},
    {"LoneHyphenAsException",
     {"a\n", "-\n", "b c\n"}, KeepBlanks(), {"-"},
     "a\n-b\nc\n"},

    // Blank lines.
    {"EmptyLineStaysEmpty",
     {"\n"}, KeepBlanks(), {},
     "\n"},
    {"EmptyLineInDeleteAll",
     {"\n"}, DeleteAll(), {},
     "\n"},
    {"BlankLineKeepsOneSpace",
     {"   \t \n"}, KeepBlanks(), {},
     " \n"},
    {"BlankLineInDeleteAllIsEmpty",
     {"   \t \n"}, DeleteAll(), {},
     "\n"},
    {"BlankLineInDeleteUpToColumnIsEmpty",
     {"      \n"}, UpToColumn(4), {},
     "\n"},
    {"TrailingCarriageReturnIsABlank",
     {"abc\r\n"}, KeepBlanks(), {},
     "abc\n"},
    {"InnerCarriageReturnIsKept",
     {"a\rb\n"}, KeepBlanks(), {},
     "a\rb\n"},

    // Leading blanks.
    {"KeepBlanksKeepsIndent",
     {"   Para\n"}, KeepBlanks(), {},
     "   Para\n"},
    {"DeleteAllDeletesIndent",
     {" \t Para\n"}, DeleteAll(), {},
     "Para\n"},
    {"Column4FiveSpacesBecomeFour",
     {"     Para\n"}, UpToColumn(4), {},
     "    Para\n"},
    {"Column4TwoSpacesGo",
     {"  Upper\n"}, UpToColumn(4), {},
     "Upper\n"},
    {"Column4FourSpacesGo",
     {"    Upper\n"}, UpToColumn(4), {},
     "Upper\n"},
    {"Column4DeepIndentBeforeLowercaseGoes",
     {"        deep\n"}, UpToColumn(4), {},
     "deep\n"},
    {"Column4TabCountsAsOne",
     {"\t\t\t\t\tPara\n"}, UpToColumn(4), {},
     "\t\t\t\tPara\n"},
    {"Column0DeletesEveryIndent",
     {"     Para\n", "\tTab\n"}, UpToColumn(0), {},
     "Para\nTab\n"},
    {"NegativeColumnCountsAsZero",
     {"     Para\n", "  Upper\n", "x\n"}, UpToColumn(-3), {},
     "Para\nUpper\nx\n"},

    // Space runs.
    {"CollapseSpaceRuns",
     {"a  b   c    d\n"}, DeleteAll(true), {},
     "a b c d\n"},
    {"CollapseLeadingSpacesWhenKeepingBlanks",
     {"   x  y\n"}, KeepBlanks(true), {},
     " x y\n"},
    {"CollapseLeavesTabs",
     {"a \t  b\t\tc\n"}, KeepBlanks(true), {},
     "a \t b\t\tc\n"},
    {"CollapseLeavesKeptIndent",
     {"      Para  x\n"}, UpToColumn(4, true), {},
     "    Para x\n"},
    {"SpaceRunsKeptWhenOff",
     {"a  b\n"}, KeepBlanks(), {},
     "a  b\n"},

    // Bytes.
    {"ShiftJisTrailBytesAreNotBlanks",
     {"\x82\xa0\x82\x88\n", "\x81\x85\x81\xa0\n"}, KeepBlanks(), {},
     "\x82\xa0\x82\x88\n\x81\x85\x81\xa0\n"},
    {"FullWidthSpaceIsNotBlank",
     {"\x81\x40\x82\xa0\n"}, DeleteAll(), {},
     "\x81\x40\x82\xa0\n"},
    {"HighByteAfterIndentIsNotLowercase",
     {"      \xe0\x40\n"}, UpToColumn(4), {},
     "    \xe0\x40\n"},
    {"NulEndsTheLine",
     {std::string("keep  \0rest-\n", 13), "next\n"}, KeepBlanks(), {},
     "keep\nnext\n"},
    {"NulAfterHyphenEndsTheLine",
     {std::string("hy-\0x\n", 6), "phen rest\n"}, KeepBlanks(), {},
     "hyphen\nrest\n"},
    {"NulFirstGivesEmptyLine",
     {std::string("\0abc\n", 5)}, KeepBlanks(), {},
     "\n"},
};
// clang-format on
