/*
 * Checks WildcardMatch against a table of pattern, file name and expected result, one test per
 * row. The rows cover the special endings ".*" and ".", the backtracking of stars, and which bytes
 * ignore case.
 */
#include <gtest/gtest.h>

#include "platform/DosNamespace.h"
#include "support/NamedCase.h"

namespace {

// The leading string of each row goes to the NamedCase base and names the test.
struct WildcardCase : NamedCase<WildcardCase> {
    std::string pattern;
    std::string fileName;
    bool matches;
};

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesAsDosDoes) {
    EXPECT_EQ(WildcardMatch(GetParam().pattern, GetParam().fileName), GetParam().matches);
}

// A final ".*" also matches no extension at all, so README.* takes README. In a*b against aXbXb
// the star first stops at the first b, finds text left over, and stretches to the last b; aXbXc
// has no such second chance. R*D*.T?T fits Reading.txt with "ea" and "ing" for the stars and x for
// the question mark. The byte 0x5C is matched as itself, not as a separator.
const WildcardCase kCases[] = {
    {"star_dot_star_with_extension", "*.*", "read.txt", true},
    {"star_dot_star_without_dot", "*.*", "README", true},
    {"star_dot_star_several_dots", "*.*", "a.b.c", true},
    {"star_alone", "*", "read.txt", true},
    {"star_alone_without_dot", "*", "README", true},
    {"extension_ignores_case", "*.TXT", "read.txt", true},
    {"extension_must_be_last", "*.TXT", "read.txt.bak", false},
    {"extension_needs_its_dot", "*.TXT", "READTXT", false},
    {"extension_of_dotless_name", "*.TXT", "README", false},
    {"question_takes_one_byte", "READ?.TXT", "read1.txt", true},
    {"question_needs_a_byte", "READ?.TXT", "READ.TXT", false},
    {"question_takes_only_one", "READ?.TXT", "READ12.TXT", false},
    {"any_extension_also_none", "README.*", "README", true},
    {"any_extension", "README.*", "readme.md", true},
    {"any_extension_needs_the_name", "README.*", "READMEX", false},
    {"final_dot_means_no_extension", "*.", "README", true},
    {"final_dot_refuses_an_extension", "*.", "READ.ME", false},
    {"stars_backtrack", "R*D*.T?T", "Reading.txt", true},
    {"star_in_the_middle_fails", "a*b", "aXbXc", false},
    {"star_in_the_middle_retries", "a*b", "aXbXb", true},
    {"plain_name_ignores_case", "read.TXT", "READ.txt", true},
    {"plain_name_is_whole", "read", "reader", false},
    {"empty_pattern", "", "a", false},
    {"only_ascii_letters_fold", "\xE9.txt", "\xC9.txt", false},
    {"other_bytes_match_themselves", "\x83\x5C*", "\x83\x5C.txt", true},
};

INSTANTIATE_TEST_SUITE_P(Table, Wildcard, ::testing::ValuesIn(kCases), CaseName());

}  // namespace
