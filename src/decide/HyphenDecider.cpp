#include "decide/HyphenDecider.h"

#include <algorithm>
#include <string>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineWords.h"
#include "decide/CommonWords.h"
#include "decide/EnglishWords.h"
#include "decide/HyphenPatterns.h"
#include "decide/HyphenSite.h"
#include "decide/LineEndShapes.h"
#include "decide/SpellDictionary.h"
#include "decide/SplitEvidence.h"
#include "decide/WordCounts.h"

namespace {

using Action = HyphenDecision::Action;

// How many times more often one form must be found than the other for a sure decision.
constexpr std::uint32_t kMajority = 4;

// The rule of words of capitals run together, which a change of case does not undo.
constexpr std::string_view kCamel = "camel";

// A word unknown to the dictionary that the folder writes on its own this often, and of this
// many letters at least, is a term of the folder: a name of a program, a format or a project.
constexpr std::uint32_t kLeastTermCount = 4;
constexpr std::size_t kLeastTermBytes = 3;

// A right piece that the folder writes as the last half of this many compounds, longer than a
// word ending, after a left half of at least as many letters as an ending: "tea-" / "room".
constexpr std::uint32_t kLeastLastHalves = 2;
constexpr std::size_t kLeastHalfBytes = 3;
// Two pieces longer than this together are a run of letters rather than a word, which no
// patterns are asked about.
constexpr std::size_t kLongestPatternWord = 64;

// A left half of one piece and as many letters as an ending at least, "lamp-" of "lamp-post".
bool IsPlainHalf(std::string_view left) {
    return left.find('-') == std::string_view::npos && left.size() >= kLeastHalfBytes;
}

// A right piece longer than an ending and none: "post" of "lamp-post".
bool IsLongerThanAnEnding(std::string_view right) {
    return right.size() > kLeastHalfBytes &&
           !english::IsOneOf(WordCounts::Folded(right), english::kSuffixes);
}

// A text of this many words at least that writes a word with a hyphen of its own at most once
// in as many writes its compounds closed, as some old prose does: no line-end hyphen of it is a
// compound's but by strong evidence.
constexpr std::uint64_t kLeastWordsOfAStyle = 2000;

bool WritesNoHyphens(const WordCounts& counts) {
    std::uint64_t words = 0;
    std::uint64_t hyphenated = 0;
    counts.ForEach([&](std::string_view form, std::uint32_t count) {
        // Halves ("dpkg-", "-query") and splits ("-con-tent") are keys, no words.
        if (form.empty() || form.front() == '-' || form.back() == '-')
            return;
        words += count;
        if (form.find('-') != std::string_view::npos)
            hyphenated += count;
    });
    return words >= kLeastWordsOfAStyle && hyphenated * kLeastWordsOfAStyle <= words;
}

HyphenDecision Decided(Action action, std::string_view rule, bool sure) {
    return {action, rule, sure};
}

// The form more likely at this line end, by the splits here of each (SplitEvidence); nothing
// when neither is, or both as much. Sure when the other form is rare beside it: a text that
// writes a word both ways leaves the choice open.
bool ByCounts(const SplitEvidence& evidence, HyphenDecision& decision, std::string_view rule) {
    const std::uint64_t kept = evidence.KeptHere();
    const std::uint64_t joined = evidence.JoinedHere();
    if (kept == joined)
        return false;
    const std::uint64_t more = std::max(kept, joined);
    const std::uint64_t less = std::min(kept, joined);
    decision = Decided(kept > joined ? Action::Keep : Action::Join, rule, less <= more / kMajority);
    return true;
}

// Whether the file's splits here are too many for the joined word that it writes: at least
// twice the share of its splits elsewhere that the folder's splits give the joined word here.
bool SplitsHereBeyondTheJoined(const SplitEvidence& file, const SplitEvidence& folder) {
    if (file.Elsewhere() == 0 || folder.Elsewhere() == 0)
        return false;
    // file.Here() / 2 > file.Elsewhere() * folder's joined here / folder.Elsewhere(), the
    // folder's joined here being folder.JoinedHere() / (kept + joined).
    const auto real = [](std::uint64_t n) { return static_cast<double>(n); };
    const double scale = real(folder.Kept()) + real(folder.Joined());
    return real(file.Here()) * real(folder.Elsewhere()) * scale >
           2.0 * real(file.Elsewhere()) * real(folder.JoinedHere());
}

}  // namespace

HyphenDecider::HyphenDecider(const ExceptionWordSet& list) : list_(list) {}

HyphenDecider::HyphenDecider(const ExceptionWordSet& list, const WordCounts& folder,
                             const SpellDictionary* dictionary)
    : list_(list),
      folder_(&folder),
      dictionary_(dictionary),
      writesNoHyphens_(WritesNoHyphens(folder)) {}

void HyphenDecider::UseCorpus(const WordCounts& corpus) {
    bool covers = true;
    folder_->ForEach([&](std::string_view form, std::uint32_t count) {
        covers = covers && corpus.Count(form) >= count;
    });
    if (covers)
        folder_ = &corpus;
    else
        corpus_ = &corpus;
    writesNoHyphens_ = writesNoHyphens_ && WritesNoHyphens(corpus);
}

HyphenDecision HyphenDecider::Decide(const HyphenSite& site, const WordCounts& fileWords) const {
    using Form = LineEndHyphen::Form;
    if (site.end.form == Form::Dash)
        return Decided(Action::Dash, "dash", true);
    // A listed word keeps its hyphen; by vocabulary, see ByVocabulary.
    const bool listed = !list_.IsEmpty() && list_.Contains(site.end.word);
    if (listed && (folder_ == nullptr || site.rightToken.empty()))
        return Decided(Action::Keep, "list", true);
    if (folder_ == nullptr)
        return Decided(Action::Join, "filter", false);
    if (site.rightWord.empty())
        return Decided(Action::Leave, "end", true);
    // "32-" / "bit", "2007-12-" / "01", "--files0-" / "from=DIR": the hyphen is the token's.
    if (site.end.form == Form::Lone)
        return shapes::AfterDigit(site.end.word) ? Decided(Action::Keep, "digit", true)
                                                 : Decided(Action::Leave, "lone", true);
    const HyphenDecision decision = ByVocabulary(site, fileWords, listed);
    const bool weakKeep =
        decision.action == Action::Keep && !decision.sure && decision.rule != "list";
    // Weak evidence of a compound gives way where the text writes none with a hyphen, and in
    // the name of a host, which seldom holds one; a break that no typesetter makes still keeps.
    if (weakKeep && writesNoHyphens_)
        return Decided(Action::Join, "style", false);
    if (weakKeep && decision.rule != "pattern" && shapes::InHostName(site))
        return Decided(Action::Join, "host", false);
    return decision;
}

HyphenDecision HyphenDecider::ByVocabulary(const HyphenSite& site, const WordCounts& fileWords,
                                           bool listed) const {
    if (site.rightToken.empty())
        return ByRules(site);
    // Before the counts, which fold letter case and know the pieces as words: "CLOCK_REAL-" /
    // "TIME" beside "real-time", "read-" / "link(2)" beside "read-only".
    if (shapes::SplitsConstant(site))
        return Decided(Action::Join, "constant", true);
    if (shapes::SplitsFunctionName(site))
        return Decided(Action::Join, "function", true);
    HyphenDecision decision = ByEvidence(site, fileWords);
    if (decision.rule.empty())
        decision = ByNumber(site);
    if (decision.rule.empty())
        decision = ByLastHalf(site);
    // A list entry names a first half ("non-" of "non-ASCII" and of "non-" / "sense"); the
    // text's own words name the whole word, and a sure count of them outweighs it. Else the
    // listed word keeps, not surely where the folder or the dictionary knows it joined.
    if (listed && !decision.sure)
        return Decided(Action::Keep, "list", !KnowsJoined(site));
    if (decision.rule.empty() && corpus_ != nullptr)
        decision = ByCorpus(site);
    if (decision.rule.empty() && shapes::StartsPair(site))
        decision = Decided(Action::Leave, "pair", false);
    if (decision.rule.empty() && shapes::LeavesOneLetter(site))
        decision = Decided(Action::Keep, "letter", true);
    // A joined word the dictionary knows is evidence, left open by the folder's compounds of
    // the same first or last half and where it is a rare compound; the rest of what it knows is
    // weaker than those compounds.
    if (decision.rule.empty() && DictionaryKnowsJoined(site))
        decision = Decided(Action::Join, "dictionary",
                           !HalvesOfFolderCompounds(site) && !JoinsARareCompound(site));
    if (decision.rule.empty() && shapes::RunsTogether(site))
        decision = Decided(Action::Join, kCamel, false);
    if (decision.rule.empty())
        decision = ByFirstHalf(site);
    if (decision.rule.empty() && dictionary_ != nullptr)
        decision = ByDictionary(site);
    if (decision.rule.empty())
        decision = ByRules(site);
    // The counts ignore letter case and the dictionary takes "MultiArch" for "multiarch": a
    // change of case weighs only where neither knows the joined word ("SourceForge" is one).
    else if (decision.action == Action::Join && shapes::ChangesCase(site) && !KnowsJoined(site) &&
             decision.rule != kCamel)
        decision = Decided(Action::Keep, "capital", false);
    return ByPatterns(site, decision);
}

HyphenDecision HyphenDecider::ByPatterns(const HyphenSite& site,
                                         const HyphenDecision& decision) const {
    const bool byDictionary =
        decision.rule == "dictionary" && decision.action == Action::Join && decision.sure;
    if (patterns_ == nullptr || decision.rule == "list" || decision.action == Action::Leave ||
        (decision.sure && decision.rule != "default" && !byDictionary) ||
        PatternsAllowTheBreak(site))
        return decision;
    // "pres-" / "ently": typesetters' patterns differ a little, and a word the dictionary knows
    // joined may be broken where these do not allow it.
    if (byDictionary)
        return Decided(Action::Join, "dictionary", false);
    // "gum-" / "arabic", "knight-" / "errantism": no typesetter breaks there.
    return Decided(Action::Keep, "pattern", decision.action == Action::Keep);
}

bool HyphenDecider::PatternsAllowTheBreak(const HyphenSite& site) const {
    // The patterns are asked of letters alone, and not of the letters a typesetter leaves at
    // the ends of a word: some leave two after the break, others three.
    const std::string_view left = shapes::LeftPiece(site);
    const std::string_view right = shapes::RightPiece(site);
    if (left.size() < 2 || right.size() < kLeastHalfBytes ||
        left.size() + right.size() > kLongestPatternWord ||
        !std::all_of(left.begin(), left.end(), LineWords::IsLetter) ||
        !std::all_of(right.begin(), right.end(), LineWords::IsLetter))
        return true;
    return patterns_->AllowsBreak(WordCounts::Folded(std::string(left) + std::string(right)),
                                  left.size());
}

std::uint32_t HyphenDecider::Count(const std::string& form) const {
    const std::uint32_t inFolder = folder_->Count(form);
    return inFolder != 0 || corpus_ == nullptr ? inFolder : corpus_->Count(form);
}

bool HyphenDecider::KnowsJoined(const HyphenSite& site) const {
    return Count(site.JoinedForm()) > 0 || DictionaryKnowsJoined(site);
}

bool HyphenDecider::DictionaryKnowsJoined(const HyphenSite& site) const {
    // Asked of the pieces that meet at the break, not of the halves: hunspell checks each part
    // of a hyphenated word alone, which says nothing of the joined one.
    const std::string_view left = shapes::LeftPiece(site);
    const std::string_view right = shapes::RightPiece(site);
    return dictionary_ != nullptr && !left.empty() && !right.empty() &&
           dictionary_->Knows(std::string(left) + std::string(right));
}

HyphenDecision HyphenDecider::ByEvidence(const HyphenSite& site,
                                         const WordCounts& fileWords) const {
    const SplitEvidence::Keys keys(site);
    const SplitEvidence inFile(fileWords, keys);
    HyphenDecision byFile;
    const bool fileDecides = ByCounts(inFile, byFile, "document");
    const bool thin = std::max(inFile.Kept(), inFile.Joined()) <= 1;
    // The folder is asked only where it may change the file's answer.
    if (fileDecides && !thin && (byFile.action == Action::Keep || inFile.Elsewhere() == 0))
        return byFile;
    const SplitEvidence inFolder(*folder_, keys);
    HyphenDecision byFolder;
    const bool folderDecides = ByCounts(inFolder, byFolder, "folder");
    if (!fileDecides)
        return folderDecides ? byFolder : HyphenDecision{};
    if (!folderDecides || byFolder.action == byFile.action)
        return byFile;
    // The file writes the word joined away from line ends, and with its hyphen at them.
    if (!thin)
        return byFolder.action == Action::Keep && SplitsHereBeyondTheJoined(inFile, inFolder)
                   ? Decided(Action::Keep, "document", false)
                   : byFile;
    // A file's single word gives way to a clear majority of the folder's. Else the word is
    // written both ways, and the splits of a word written with its hyphen all fall here.
    return byFolder.sure ? byFolder : Decided(Action::Keep, "both", false);
}

HyphenDecision HyphenDecider::ByCorpus(const HyphenSite& site) const {
    HyphenDecision decision;
    ByCounts(SplitEvidence(*corpus_, SplitEvidence::Keys(site)), decision, "corpus");
    return decision;
}

HyphenDecision HyphenDecider::ByFirstHalf(const HyphenSite& site) const {
    const std::string_view left = site.end.stem;
    const std::string right(shapes::RightPiece(site));
    if (left.find('-') != std::string_view::npos)
        return {};
    if (Count(std::string(left) + "-") == 0)
        return {};
    // Never sure: prefixes such as "un-" and "pre-" start compounds of the folder and closed
    // words alike.
    const bool rightIsWord =
        Count(right) > 0 || (dictionary_ != nullptr && dictionary_->Knows(right));
    return rightIsWord ? Decided(Action::Keep, "half", false) : HyphenDecision{};
}

HyphenDecision HyphenDecider::ByNumber(const HyphenSite& site) const {
    // The pieces that meet at the break: "per-name-" / "space" by "namespaces".
    const std::string left(shapes::LeftPiece(site));
    const std::string piece(shapes::RightPiece(site));
    if (left.empty() || piece.size() < kLeastHalfBytes)
        return {};
    std::string kept = left + "-" + piece;
    std::string joined = left + piece;
    const bool plural = piece.back() == 's' || piece.back() == 'S';
    if (plural) {
        kept.pop_back();
        joined.pop_back();
    } else {
        kept += 's';
        joined += 's';
    }
    const std::uint32_t keptCount = folder_->Count(kept);
    const std::uint32_t joinedCount = folder_->Count(joined);
    if (keptCount == joinedCount)
        return {};
    const std::uint32_t more = std::max(keptCount, joinedCount);
    return Decided(keptCount > joinedCount ? Action::Keep : Action::Join,
                   plural ? "singular" : "plural",
                   std::min(keptCount, joinedCount) <= more / kMajority);
}

bool HyphenDecider::HalvesOfFolderCompounds(const HyphenSite& site) const {
    const std::string_view left = site.end.stem;
    const std::string_view right = shapes::RightPiece(site);
    return IsPlainHalf(left) &&
           (folder_->Count(std::string(left) + "-") > 0 ||
            (IsLongerThanAnEnding(right) && folder_->Count("-" + std::string(right)) > 0));
}

bool HyphenDecider::JoinsARareCompound(const HyphenSite& site) const {
    if (common_ == nullptr)
        return false;
    const std::string left(shapes::LeftPiece(site));
    const std::string right(shapes::RightPiece(site));
    return left.size() >= kLeastHalfBytes && right.size() >= kLeastHalfBytes &&
           !common_->Knows(WordCounts::Folded(left + right)) && dictionary_->Knows(left) &&
           dictionary_->Knows(right);
}

HyphenDecision HyphenDecider::ByLastHalf(const HyphenSite& site) const {
    const std::string_view left = site.end.stem;
    const std::string_view right = shapes::RightPiece(site);
    if (!IsPlainHalf(left) || !IsLongerThanAnEnding(right))
        return {};
    // As often a last half as a word of its own, within a factor: "room" and "-room", not
    // "string" and "-string".
    const std::uint32_t lastHalves = folder_->Count("-" + std::string(right));
    if (lastHalves < kLeastLastHalves || lastHalves * kMajority < folder_->Count(right))
        return {};
    const bool leftIsWord = folder_->Count(left) > 0 ||
                            (dictionary_ != nullptr && dictionary_->Knows(std::string(left)));
    return leftIsWord ? Decided(Action::Keep, "last", false) : HyphenDecision{};
}

HyphenDecision HyphenDecider::ByDictionary(const HyphenSite& site) const {
    const std::string_view leftPiece = shapes::LeftPiece(site);
    const std::string_view rightPiece = shapes::RightPiece(site);
    const std::string left(leftPiece);
    const std::string right(rightPiece);
    // Two known halves are weak evidence, as closed compounds ("stacktrace") are missing from
    // the dictionary and short words fill it.
    if (left.empty() || right.empty() || !dictionary_->Knows(left) || !dictionary_->Knows(right))
        return {};
    // "search-" / "est", "plenteous-" / "ness": an ending of words, no word of a compound.
    if (english::IsOneOf(WordCounts::Folded(right), english::kSuffixes))
        return Decided(Action::Join, "suffix", false);
    // A left half of one piece that is no prefix English writes with a hyphen:
    const std::string foldedLeft = WordCounts::Folded(left);
    const bool plainLeft = leftPiece.size() == site.end.stem.size() &&
                           !english::IsOneOf(foldedLeft, english::kPrefixes);
    // "sub-" / "string": a prefix English writes closed.
    if (plainLeft && english::IsOneOf(foldedLeft, english::kClosedPrefixes))
        return Decided(Action::Join, "closed", false);
    // "re-" / "seeing", "un-" / "zip": a syllable of two letters is a word of the dictionary
    // far more often than the first half of a compound; not so a part of a path or an address
    // ("ftp.isi.edu/in-" / "notes"), nor two capitals, which abbreviate ("MS-" / "DOS").
    if (plainLeft && leftPiece.size() <= 2 && !shapes::InPath(site.end) &&
        !std::all_of(leftPiece.begin(), leftPiece.end(), shapes::IsUpper))
        return Decided(Action::Join, "short", false);
    // "Hall-" / "well", "Dug-" / "dale": a name split, which the dictionary lacks.
    if (plainLeft && shapes::IsCapitalised(leftPiece) &&
        std::all_of(rightPiece.begin(), rightPiece.end(), shapes::IsLower))
        return Decided(Action::Join, "name", false);
    // "state-of-the-" / "art": a compound broken after one of its own hyphens, whose pieces
    // there are words, holds no word split into them.
    const bool compoundLeft = leftPiece.size() != site.end.stem.size();
    return Decided(Action::Keep, "dictionary", compoundLeft);
}

HyphenDecision HyphenDecider::ByRules(const HyphenSite& site) const {
    const std::string_view right = site.rightToken;
    if (right.empty())
        return shapes::HasDigit(site.rightWord.substr(0, 1))
                   ? Decided(Action::Keep, "digit", false)
                   : Decided(Action::Join, "default", false);
    // Identifiers mix letter cases: in code a change of case marks no compound ("[aBbC-").
    if (shapes::ChangesCase(site) && !shapes::InCode(site))
        return Decided(Action::Keep, "capital", false);
    const std::string_view rightPiece = shapes::RightPiece(site);
    const std::string left = WordCounts::Folded(shapes::LeftPiece(site));
    const std::string folded = WordCounts::Folded(rightPiece);
    if (english::IsOneOf(folded, english::kConjunctions))
        return Decided(Action::Leave, "pair", false);
    if (english::IsOneOf(folded, english::kCompoundEnds))
        return Decided(Action::Keep, "compound", false);
    // A right piece that is no word ends only a split word ("ex-" / "ecutables"); a word may
    // start a compound's second half.
    const bool noWord = dictionary_ != nullptr && !dictionary_->Knows(std::string(rightPiece));
    if (english::IsOneOf(left, english::kPrefixes) && !noWord)
        return Decided(Action::Keep, "prefix", false);
    // Surely a split word where the left piece is no word: a compound's first half is one, as
    // in "gum-" / "arabic" and "pinentry-" / "gtk", and "parlour-" / "boarder", written alone
    // in the folder though the dictionary lacks it.
    const std::string_view leftPiece = shapes::LeftPiece(site);
    const bool sure = dictionary_ != nullptr && !IsWordOfItsOwn(leftPiece);
    if (english::IsOneOf(folded, english::kSuffixes))
        return Decided(Action::Join, "suffix", sure);
    // "gnupg-" / "users", "cgi-" / "bin": a term the folder writes as a word of its own, though
    // the dictionary lacks it, before a word of the dictionary starts a compound; the first
    // piece of a split word is seldom a word at all.
    if (dictionary_ != nullptr && !noWord && IsFolderTerm(leftPiece))
        return Decided(Action::Keep, "term", false);
    return Decided(Action::Join, "default", sure);
}

bool HyphenDecider::IsWordOfItsOwn(std::string_view piece) const {
    const std::string word(piece);
    return piece.size() >= kLeastTermBytes && (dictionary_->Knows(word) || Count(word) > 0);
}

bool HyphenDecider::IsFolderTerm(std::string_view piece) const {
    return piece.size() >= kLeastTermBytes && folder_->Count(piece) >= kLeastTermCount &&
           !dictionary_->Knows(std::string(piece));
}
