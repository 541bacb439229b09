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

// The keys of one split word in the counts, made once for the file's and the folder's.
struct SplitKeys {
    explicit SplitKeys(const HyphenSite& site)
        : kept(site.KeptForm()),
          joined(site.JoinedForm()),
          here(site.SplitHereKey()),
          anywhere(site.SplitAnywhereKey()) {}
    std::string kept, joined, here, anywhere;
};

// What a text's counts tell of one split word.
struct Evidence {
    Evidence(const WordCounts& counts, const SplitKeys& keys)
        : kept(counts.Count(keys.kept)),
          joined(counts.Count(keys.joined)),
          here(counts.Count(keys.here)),
          anywhere(counts.Count(keys.anywhere)) {}
    std::uint32_t kept;      // "left-right" away from line ends
    std::uint32_t joined;    // "leftright" away from line ends
    std::uint32_t here;      // line ends that split the word where this one does
    std::uint32_t anywhere;  // line ends that split the joined word, here or elsewhere
};

// The form more likely at this line end; nothing when neither is, or both as much. A word
// written with its hyphen splits at a line end only at its hyphen, the joined word at any
// syllable, and either form falls on a line end as often as the other. So the joined word's
// splits elsewhere (y) tell how few of those here (x) are its own: the kept form's share of
// them is kept (x + y) / (x (kept + joined)), its share of the counts when y is 0. Sure when
// the other form is rare beside it: a text that writes a word both ways leaves the choice open.
bool ByCounts(const Evidence& evidence, HyphenDecision& decision, std::string_view rule) {
    // This line end is one of the splits here, whether the counts hold them or not.
    const double here = std::max<std::uint32_t>(evidence.here, 1);
    const double elsewhere = evidence.anywhere > here ? evidence.anywhere - here : 0;
    const double kept = evidence.kept * (here + elsewhere);
    const double joined = std::max(0.0, here * evidence.joined - elsewhere * evidence.kept);
    if (kept == joined)
        return false;
    const double more = std::max(kept, joined);
    const double less = std::min(kept, joined);
    decision = Decided(kept > joined ? Action::Keep : Action::Join, rule, less * kMajority <= more);
    return true;
}

// A split word keeps its letter case across the split; "NUL-terminated", "non-English",
// "stream-LF" and "ECN-Capable" change it at the hyphen.
bool ChangesCase(const HyphenSite& site) {
    const std::string_view left = site.end.stem;
    const std::string_view right = site.rightToken;
    if (IsUpper(left.back()) != IsUpper(right[0]))
        return true;
    const bool capitalsBefore =
        left.size() >= 2 && IsUpper(left[left.size() - 2]) && IsUpper(left.back());
    return capitalsBefore &&
           std::any_of(right.begin(), right.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A word with a hyphen of its own is a compound, which is broken only at its hyphens.
bool HasHyphenOfItsOwn(const HyphenSite& site) {
    return site.end.stem.find('-') != std::string_view::npos ||
           site.rightToken.find('-') != std::string_view::npos;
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
    if (site.rightToken.empty())
        return ByRules(site);
    HyphenDecision decision = ByEvidence(site, fileWords);
    // The dictionary checks each part of a hyphenated word alone, which says nothing of the
    // joined one.
    if (decision.rule.empty() && dictionary_ != nullptr && !HasHyphenOfItsOwn(site))
        decision = ByDictionary(site);
    if (decision.rule.empty())
        return ByRules(site);
    // The counts ignore letter case and the dictionary takes "MultiArch" for "multiarch".
    if (decision.action == Action::Join && ChangesCase(site))
        return Decided(Action::Keep, "capital", false);
    return decision;
}

HyphenDecision HyphenDecider::ByEvidence(const HyphenSite& site,
                                         const WordCounts& fileWords) const {
    const SplitKeys keys(site);
    const Evidence inFile(fileWords, keys);
    HyphenDecision byFile;
    const bool decided = ByCounts(inFile, byFile, "document");
    // A file's single word gives way to a clear majority of the folder's the other way.
    if (decided && std::max(inFile.kept, inFile.joined) > 1)
        return byFile;
    HyphenDecision byFolder;
    if (ByCounts(Evidence(*folder_, keys), byFolder, "folder") &&
        (!decided || (byFolder.sure && byFolder.action != byFile.action)))
        return byFolder;
    return decided ? byFile : HyphenDecision{};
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
    if (ChangesCase(site))
        return Decided(Action::Keep, "capital", false);
    if (HasHyphenOfItsOwn(site))
        return Decided(Action::Keep, "compound", false);
    const std::string left = WordCounts::Folded(site.end.stem);
    const std::string folded = WordCounts::Folded(right);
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
