/*
 * Classifies a line-end hyphen by the bytes on both sides of the break, keeping no state between
 * calls. The tests cut the line-end word and the word after it into stem, pieces and right token,
 * then compare case, digits and marks by position. Letter classes are plain ASCII ranges, so the
 * bytes of an accented UTF-8 letter are neither capital nor small. RunsTogether and ChangesCase
 * index the stem and the right token directly, so both must be non-empty when they are called.
 */
#include "decide/LineEndShapes.h"

#include <algorithm>

#include "conversion/LineWords.h"
#include "decide/EnglishWords.h"
#include "decide/HyphenSite.h"
#include "decide/WordCounts.h"

namespace shapes {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool AfterDigit(std::string_view word) {
    // The word still ends in its hyphen, so the digit sought is the last byte but one: '2' at
    // index 1 of "32-". A lone "-" is too short and gives false.
    return word.size() >= 2 && IsDigit(word[word.size() - 2]);
}

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsDigit);
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

std::string_view LeftPiece(const HyphenSite& site) {
    const std::string_view stem = site.end.stem;
    const std::size_t hyphen = stem.rfind('-');
    return hyphen == std::string_view::npos ? stem : stem.substr(hyphen + 1);
}

std::string_view RightPiece(const HyphenSite& site) {
    return site.rightToken.substr(0, site.rightToken.find('-'));
}

bool InPath(const LineEndHyphen& end) {
    // The stem is a view into the word's own bytes, so the pointer difference is its offset; a
    // stem copied elsewhere would make it meaningless.
    const std::size_t at = static_cast<std::size_t>(end.stem.data() - end.word.data());
    return at > 0 && (end.word[at - 1] == '/' || end.word[at - 1] == '.');
}

bool InCode(const HyphenSite& site) {
    constexpr std::string_view kMarks = "/:\\$<{[=_@";
    return site.end.word.find_first_of(kMarks) != std::string_view::npos ||
           site.rightWord.find_first_of(kMarks) != std::string_view::npos;
}

bool InHostName(const HyphenSite& site) {
    const std::string_view word = site.end.word;
    const std::size_t stemEnd =
        static_cast<std::size_t>(site.end.stem.data() - word.data()) + site.end.stem.size();
    const std::string_view before = word.substr(0, stemEnd);
    constexpr std::size_t kNone = std::string_view::npos;
    const std::size_t scheme = before.rfind("://");
    const std::size_t at = before.rfind('@');
    if (scheme == kNone && at == kNone)
        return false;
    // The name starts after the later of the two.
    const std::size_t start = std::max(scheme == kNone ? 0 : scheme + 3, at == kNone ? 0 : at + 1);
    if (before.find('/', start) != kNone)
        return false;
    // Cutting at the slash keeps a dot of the path from counting as one of the host: "ware.org/"
    // leaves "ware.org", whose dot follows the token "ware".
    const std::string_view after = site.rightWord.substr(0, site.rightWord.find('/'));
    return after.find('.', site.rightToken.size()) != std::string_view::npos;
}

bool RunsTogether(const HyphenSite& site) {
    const std::string_view left = site.end.stem;
    return left.find('-') == std::string_view::npos && IsUpper(left[0]) &&
           IsUpper(site.rightToken[0]) && site.rightWord.find('-') == std::string_view::npos &&
           InCode(site);
}

bool SplitsConstant(const HyphenSite& site) {
    const std::string_view stem = site.end.stem;
    const std::string_view right = site.rightToken;
    const std::size_t at = static_cast<std::size_t>(stem.data() - site.end.word.data());
    const bool underscoreAfter =
        right.size() < site.rightWord.size() && site.rightWord[right.size()] == '_';
    // The underscore may touch either half: just before the stem, or just after the right token.
    const bool underscore = (at > 0 && site.end.word[at - 1] == '_') || underscoreAfter;
    if (!underscore || stem.size() < 2 || right.size() < 2 ||
        !std::all_of(right.begin(), right.end(), IsUpper))
        return false;
    // A stem of capitals passes with either underscore. Any other stem needs the one after the
    // right token and must be no listed prefix, so "is-" / "DIGIT_A" passes.
    return std::all_of(stem.begin(), stem.end(), IsUpper) ||
           (underscoreAfter && !english::IsOneOf(WordCounts::Folded(stem), english::kPrefixes));
}

bool SplitsFunctionName(const HyphenSite& site) {
    const std::string_view word = site.rightWord;
    std::size_t at = site.rightToken.size();
    while (at < word.size() &&
           (LineWords::IsLetter(word[at]) || word[at] == '_' || IsDigit(word[at])))
        ++at;
    // Three more bytes must be there for the shortest section, "(2)": in "link(2)" the scan stops
    // at 4, and 4 + 3 just fits the size of 7.
    if (at + 3 > word.size() || word[at] != '(' || (word[at + 1] != '2' && word[at + 1] != '3'))
        return false;
    at += 2;
    // Small letters may follow the section digit, as in "(3p)"; text after the closing parenthesis
    // is ignored.
    while (at < word.size() && IsLower(word[at]))
        ++at;
    return at < word.size() && word[at] == ')';
}

bool IsCapitalised(std::string_view word) {
    return word.size() >= 2 && IsUpper(word[0]) &&
           std::all_of(word.begin() + 1, word.end(), IsLower);
}

bool LeavesOneLetter(const HyphenSite& site) {
    const std::string_view left = LeftPiece(site);
    const std::string_view right = RightPiece(site);
    return left.size() == 1 || right.size() == 1;
}

bool StartsPair(const HyphenSite& site) {
    const std::string_view right = site.rightToken;
    // The sizes are equal only when the right token holds no hyphen of its own.
    return RightPiece(site).size() == right.size() &&
           english::IsOneOf(WordCounts::Folded(right), english::kConjunctions);
}

namespace {

// Whether an identifier of capitalised parts ("lowerCamelCase", "WSDLParserExtension") is
// split between two of them: a left piece with a capital inside that ends in a small letter,
// and a capitalised right piece. A left piece that is capitalised alone may start a compound
// of names ("Holland-" / "Moritz").
bool SplitsCamelCase(std::string_view left, std::string_view right) {
    return left.size() >= 2 && IsLower(left.back()) &&
           std::any_of(left.begin() + 1, left.end(), IsUpper) && IsCapitalised(right);
}

}  // namespace

bool ChangesCase(const HyphenSite& site) {
    const std::string_view left = site.end.stem;
    const std::string_view right = site.rightToken;
    const std::string_view piece = LeftPiece(site);
    // "Mc-" / "Graw", "McK-" / "uen": a surname of Mc runs its capitals together.
    if (SplitsCamelCase(piece, RightPiece(site)) || piece.substr(0, 2) == "Mc")
        return false;
    // Only the two letters that meet are compared: 'L' and 't' of "NUL-" / "terminated" differ. A
    // digit counts as not capital.
    if (IsUpper(left.back()) != IsUpper(right[0]))
        return true;
    // In "ECN-" / "Capable" capitals meet, so the change shows only further in: two capitals
    // before the break and a small letter somewhere after it. One capital before the break is not
    // enough.
    const bool capitalsBefore =
        left.size() >= 2 && IsUpper(left[left.size() - 2]) && IsUpper(left.back());
    return capitalsBefore && std::any_of(right.begin(), right.end(), IsLower);
}

}  // namespace shapes
