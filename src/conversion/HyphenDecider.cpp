#include "conversion/HyphenDecider.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenSite.h"
#include "conversion/SpellDictionary.h"
#include "conversion/WordCounts.h"

namespace {

using Action = HyphenDecision::Action;

// How many times more often one form must be found than the other for a sure decision.
constexpr std::uint32_t kMajority = 4;

// First halves that English writes with a hyphen before a whole word.
constexpr std::array<std::string_view, 8> kPrefixes = {"self", "non",   "ex",     "all",
                                                       "half", "quasi", "pseudo", "well"};
// Second halves that stand only at the end of a longer word.
constexpr std::array<std::string_view, 30> kSuffixes = {
    "tion", "tions", "sion", "sions", "ment", "ments", "ness", "ing", "ings", "ly",
    "ity",  "ities", "able", "ible",  "ous",  "ive",   "ed",   "er",  "ers",  "est",
    "al",   "ism",   "ist",  "ists",  "ance", "ence",  "ant",  "ent", "ize",  "ture"};
// Second halves that English joins with a hyphen to words of every kind: "debhelper-like".
constexpr std::array<std::string_view, 8> kCompoundEnds = {"like", "based", "specific", "related",
                                                           "wide", "free",  "aware",    "friendly"};
// Words after which a hyphen at the line end is the first half of a pair: "pre- and post-".
constexpr std::array<std::string_view, 3> kConjunctions = {"and", "or", "nor"};

bool HasDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

template <std::size_t N>
bool IsOneOf(std::string_view folded, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), folded) != words.end();
}

HyphenDecision Decided(Action action, std::string_view rule, bool sure) {
    return {action, rule, sure};
}

// The form found more often; nothing when neither is, or both as often. Sure when the other
// form is rare beside it: a text that writes a word both ways leaves the choice open.
bool ByCounts(std::uint32_t kept, std::uint32_t joined, HyphenDecision& decision,
              std::string_view rule) {
    if (kept == joined)
        return false;
    const std::uint32_t more = std::max(kept, joined);
    const std::uint32_t less = std::min(kept, joined);
    decision = Decided(kept > joined ? Action::Keep : Action::Join, rule, less * kMajority <= more);
    return true;
}

}  // namespace

HyphenDecider::HyphenDecider(const ExceptionWordSet& list) : list_(list) {}

HyphenDecider::HyphenDecider(const ExceptionWordSet& list, const WordCounts& folder,
                             const SpellDictionary* dictionary)
    : list_(list), folder_(&folder), dictionary_(dictionary) {}

HyphenDecision HyphenDecider::Decide(const HyphenSite& site, const WordCounts& fileWords) const {
    using Form = LineEndHyphen::Form;
    if (site.end.form == Form::Dash)
        return Decided(Action::Dash, "dash", true);
    if (!list_.IsEmpty() && list_.Contains(site.end.word))
        return Decided(Action::Keep, "list", true);
    if (folder_ == nullptr)
        return Decided(Action::Join, "filter", false);
    if (site.end.form == Form::Lone)
        return Decided(Action::Leave, "lone", true);
    if (site.rightWord.empty())
        return Decided(Action::Leave, "end", true);
    return ByVocabulary(site, fileWords);
}

HyphenDecision HyphenDecider::ByVocabulary(const HyphenSite& site,
                                           const WordCounts& fileWords) const {
    HyphenDecision decision;
    if (!site.rightToken.empty()) {
        const std::string kept = site.KeptForm();
        const std::string joined = site.JoinedForm();
        if (ByCounts(fileWords.Count(kept), fileWords.Count(joined), decision, "document") ||
            ByCounts(folder_->Count(kept), folder_->Count(joined), decision, "folder"))
            return decision;
        if (dictionary_ != nullptr)
            if (decision = ByDictionary(site); !decision.rule.empty())
                return decision;
    }
    return ByRules(site);
}

HyphenDecision HyphenDecider::ByDictionary(const HyphenSite& site) const {
    const std::string left(site.end.stem);
    const std::string right(site.rightToken);
    // A joined word the dictionary knows is evidence; two known halves are not, as closed
    // compounds ("stacktrace") are missing from it.
    const bool joined = dictionary_->Knows(left + right);
    const bool halves = dictionary_->Knows(left) && dictionary_->Knows(right);
    if (joined)
        return Decided(Action::Join, "dictionary", true);
    if (halves)
        return Decided(Action::Keep, "dictionary", false);
    return {};
}

HyphenDecision HyphenDecider::ByRules(const HyphenSite& site) {
    const std::string_view right = site.rightToken;
    if (right.empty())
        return HasDigit(site.rightWord.substr(0, 1)) ? Decided(Action::Keep, "digit", false)
                                                     : Decided(Action::Join, "default", false);
    // A split word keeps its letter case across the split; "NUL-terminated", "non-English" and
    // "stream-LF" change it at the hyphen.
    if (IsUpper(site.end.stem.back()) != IsUpper(right[0]))
        return Decided(Action::Keep, "capital", false);
    const std::string left = WordCounts::Folded(site.end.stem);
    const std::string folded = WordCounts::Folded(right);
    // A word with a hyphen of its own is a compound, which is broken only at its hyphens.
    if (left.find('-') != std::string::npos || folded.find('-') != std::string::npos)
        return Decided(Action::Keep, "compound", false);
    if (IsOneOf(folded, kConjunctions))
        return Decided(Action::Leave, "pair", false);
    if (IsOneOf(folded, kCompoundEnds))
        return Decided(Action::Keep, "compound", false);
    if (IsOneOf(left, kPrefixes))
        return Decided(Action::Keep, "prefix", false);
    if (IsOneOf(folded, kSuffixes))
        return Decided(Action::Join, "suffix", false);
    return Decided(Action::Join, "default", false);
}
