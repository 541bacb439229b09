#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// Words of English spelling that the decisions ask about, folded to small letters.
namespace english {

// First halves that English writes with a hyphen before a whole word.
constexpr std::array<std::string_view, 8> kPrefixes = {"self", "non",   "ex",     "all",
                                                       "half", "quasi", "pseudo", "well"};
// Second halves that stand only at the end of a longer word, or that English writes closed
// after one: "type-" / "less", "bit-" / "wise", "woman-" / "hood".
constexpr std::array<std::string_view, 37> kSuffixes = {
    "tion", "tions", "sion", "sions", "ment", "ments", "ness", "ing", "ings", "ly",
    "ity",  "ities", "able", "ible",  "ous",  "ive",   "ed",   "er",  "ers",  "est",
    "al",   "ism",   "ist",  "ists",  "ance", "ence",  "ant",  "ent", "ize",  "ture",
    "less", "wise",  "ward", "wards", "hood", "ship",  "dom"};
// First halves that English writes closed before a word: "sub-" / "string", "inter-" /
// "process". Those it also hyphenates ("multi-", "pre-", "non-") are not among them.
constexpr std::array<std::string_view, 8> kClosedPrefixes = {"sub",   "inter", "intra", "micro",
                                                             "macro", "super", "trans", "hyper"};
// Second halves that English joins with a hyphen to words of every kind: "debhelper-like".
constexpr std::array<std::string_view, 8> kCompoundEnds = {"like", "based", "specific", "related",
                                                           "wide", "free",  "aware",    "friendly"};
// Words after which a hyphen at the line end is the first half of a pair: "pre- and post-".
constexpr std::array<std::string_view, 3> kConjunctions = {"and", "or", "nor"};

template <std::size_t N>
bool IsOneOf(std::string_view folded, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), folded) != words.end();
}

}  // namespace english
