#include "decide/HyphenDecider.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "conversion/ExceptionWordSet.h"
#include "conversion/LineWords.h"
#include "decide/HyphenPatterns.h"
#include "decide/HyphenSite.h"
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word such as "32-" or "POSIX.2-": its hyphen right after a digit.
bool AfterDigit(std::string_view word) {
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

template <std::size_t N>
bool IsOneOf(std::string_view folded, const std::array<std::string_view, N>& words) {
    return std::find(words.begin(), words.end(), folded) != words.end();
}

// The two pieces that meet at the break: of "object-ori-" / "ented-style", "ori" and "ented".
// A typesetter breaks a compound inside any of its parts; the hyphens the halves already hold
// stay whatever is decided here.
std::string_view LeftPiece(std::string_view stem) {
    const std::size_t hyphen = stem.rfind('-');
    return hyphen == std::string_view::npos ? stem : stem.substr(hyphen + 1);
}

std::string_view RightPiece(std::string_view token) {
    return token.substr(0, token.find('-'));
}

// Whether the stem of a line-end word follows a slash or a dot in it: "ftp.isi.edu/in-".
bool InPath(const LineEndHyphen& end) {
    const std::size_t at = static_cast<std::size_t>(end.stem.data() - end.word.data());
    return at > 0 && (end.word[at - 1] == '/' || end.word[at - 1] == '.');
}

// Whether the line-end word or the word after it holds a mark of an address or of code, where
// words of capitals run together: "<http://www.example.com/Linux-", "Term::ANSI-".
bool InCode(const HyphenSite& site) {
    constexpr std::string_view kMarks = "/:\\$<{[=_@";
    return site.end.word.find_first_of(kMarks) != std::string_view::npos ||
           site.rightWord.find_first_of(kMarks) != std::string_view::npos;
}

// "https://source-" / "ware.org/", "drh@cs.prince-" / "ton.edu": a break in the name of a
// host, after "://" or "@" and before a dot of the name.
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
    const std::string_view after = site.rightWord.substr(0, site.rightWord.find('/'));
    return after.find('.', site.rightToken.size()) != std::string_view::npos;
}

// "Linux-" / "Mag/col75.html", "Term::ANSI-" / "Color", "${^PRE-" / "MATCH}": in an address
// or in code, a capital after a word that starts with one starts the next word of one
// identifier, whose parts run together.
bool RunsTogether(const HyphenSite& site) {
    const std::string_view left = site.end.stem;
    return left.find('-') == std::string_view::npos && IsUpper(left[0]) &&
           IsUpper(site.rightToken[0]) && site.rightWord.find('-') == std::string_view::npos &&
           InCode(site);
}

// "CLOCK_REAL-" / "TIME", "IN-" / "ADDR_ANY": a name of capitals joined by underscores, as C
// and the shell write their constants, which hold no hyphen; so the macros named by a word
// before them, "is-" / "DIGIT_A". Neither "non-" / "SOCK_STREAM" nor the range of a pattern,
// "[A-" / "Z_]", is one.
bool SplitsConstant(const HyphenSite& site) {
    const std::string_view stem = site.end.stem;
    const std::string_view right = site.rightToken;
    const std::size_t at = static_cast<std::size_t>(stem.data() - site.end.word.data());
    const bool underscoreAfter =
        right.size() < site.rightWord.size() && site.rightWord[right.size()] == '_';
    const bool underscore = (at > 0 && site.end.word[at - 1] == '_') || underscoreAfter;
    if (!underscore || stem.size() < 2 || right.size() < 2 ||
        !std::all_of(right.begin(), right.end(), IsUpper))
        return false;
    return std::all_of(stem.begin(), stem.end(), IsUpper) ||
           (underscoreAfter && !IsOneOf(WordCounts::Folded(stem), kPrefixes));
}

// "read-" / "link(2)", "mem-" / "set(3))": a system call or a function of C named with its
// section of the manual, 2 or 3, whose names hold no hyphen; those of other sections may
// ("man-pages(7)", "dpkg-deb(1)").
bool SplitsFunctionName(const HyphenSite& site) {
    const std::string_view word = site.rightWord;
    std::size_t at = site.rightToken.size();
    while (at < word.size() &&
           (LineWords::IsLetter(word[at]) || word[at] == '_' || IsDigit(word[at])))
        ++at;
    if (at + 3 > word.size() || word[at] != '(' || (word[at + 1] != '2' && word[at + 1] != '3'))
        return false;
    at += 2;
    while (at < word.size() && IsLower(word[at]))
        ++at;
    return at < word.size() && word[at] == ')';
}

// "Hall" of "Hall-" / "well": a capital and then small letters alone.
bool IsCapitalised(std::string_view word) {
    return word.size() >= 2 && IsUpper(word[0]) &&
           std::all_of(word.begin() + 1, word.end(), IsLower);
}

// "Food-a-" / "holics", "[a-zA-" / "Z]": typesetters leave two letters at least on each side
// of a hyphen they add, so a piece of one letter at the break was written with its hyphen.
bool LeavesOneLetter(const HyphenSite& site) {
    const std::string_view left = LeftPiece(site.end.stem);
    const std::string_view right = RightPiece(site.rightToken);
    return left.size() == 1 || right.size() == 1;
}

// "pre-" / "or post-", "sub-" / "and superscripts": the first of a pair of halves that share
// the word after the second. Before the dictionary, which knows "preor" no more than "subs".
bool StartsPair(const HyphenSite& site) {
    const std::string_view right = site.rightToken;
    return RightPiece(right).size() == right.size() &&
           IsOneOf(WordCounts::Folded(right), kConjunctions);
}

// A left half of one piece and as many letters as an ending at least, "lamp-" of "lamp-post".
bool IsPlainHalf(std::string_view left) {
    return left.find('-') == std::string_view::npos && left.size() >= kLeastHalfBytes;
}

// A right piece longer than an ending and none: "post" of "lamp-post".
bool IsLongerThanAnEnding(std::string_view right) {
    return right.size() > kLeastHalfBytes && !IsOneOf(WordCounts::Folded(right), kSuffixes);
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

// Whether an identifier of capitalised parts ("lowerCamelCase", "WSDLParserExtension") is
// split between two of them: a left piece with a capital inside that ends in a small letter,
// and a capitalised right piece. A left piece that is capitalised alone may start a compound
// of names ("Holland-" / "Moritz").
bool SplitsCamelCase(std::string_view left, std::string_view right) {
    return left.size() >= 2 && IsLower(left.back()) &&
           std::any_of(left.begin() + 1, left.end(), IsUpper) && IsCapitalised(RightPiece(right));
}

// A split word keeps its letter case across the split; "NUL-terminated", "non-English",
// "stream-LF" and "ECN-Capable" change it at the hyphen.
bool ChangesCase(const HyphenSite& site) {
    const std::string_view left = site.end.stem;
    const std::string_view right = site.rightToken;
    const std::string_view piece = LeftPiece(left);
    // "Mc-" / "Graw", "McK-" / "uen": a surname of Mc runs its capitals together.
    if (SplitsCamelCase(piece, right) || piece.substr(0, 2) == "Mc")
        return false;
    if (IsUpper(left.back()) != IsUpper(right[0]))
        return true;
    const bool capitalsBefore =
        left.size() >= 2 && IsUpper(left[left.size() - 2]) && IsUpper(left.back());
    return capitalsBefore &&
           std::any_of(right.begin(), right.end(), [](char c) { return c >= 'a' && c <= 'z'; });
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
        return AfterDigit(site.end.word) ? Decided(Action::Keep, "digit", true)
                                         : Decided(Action::Leave, "lone", true);
    const HyphenDecision decision = ByVocabulary(site, fileWords, listed);
    const bool weakKeep =
        decision.action == Action::Keep && !decision.sure && decision.rule != "list";
    // Weak evidence of a compound gives way where the text writes none with a hyphen, and in
    // the name of a host, which seldom holds one; a break that no typesetter makes still keeps.
    if (weakKeep && writesNoHyphens_)
        return Decided(Action::Join, "style", false);
    if (weakKeep && decision.rule != "pattern" && InHostName(site))
        return Decided(Action::Join, "host", false);
    return decision;
}

HyphenDecision HyphenDecider::ByVocabulary(const HyphenSite& site, const WordCounts& fileWords,
                                           bool listed) const {
    if (site.rightToken.empty())
        return ByRules(site);
    // Before the counts, which fold letter case and know the pieces as words: "CLOCK_REAL-" /
    // "TIME" beside "real-time", "read-" / "link(2)" beside "read-only".
    if (SplitsConstant(site))
        return Decided(Action::Join, "constant", true);
    if (SplitsFunctionName(site))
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
    if (decision.rule.empty() && StartsPair(site))
        decision = Decided(Action::Leave, "pair", false);
    if (decision.rule.empty() && LeavesOneLetter(site))
        decision = Decided(Action::Keep, "letter", true);
    // A joined word the dictionary knows is evidence, left open by the folder's compounds of
    // the same first or last half; the rest of what it knows is weaker than those compounds.
    if (decision.rule.empty() && DictionaryKnowsJoined(site))
        decision = Decided(Action::Join, "dictionary", !HalvesOfFolderCompounds(site));
    if (decision.rule.empty() && RunsTogether(site))
        decision = Decided(Action::Join, kCamel, false);
    if (decision.rule.empty())
        decision = ByFirstHalf(site);
    if (decision.rule.empty() && dictionary_ != nullptr)
        decision = ByDictionary(site);
    if (decision.rule.empty())
        decision = ByRules(site);
    // The counts ignore letter case and the dictionary takes "MultiArch" for "multiarch": a
    // change of case weighs only where neither knows the joined word ("SourceForge" is one).
    else if (decision.action == Action::Join && ChangesCase(site) && !KnowsJoined(site) &&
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
    const std::string_view left = LeftPiece(site.end.stem);
    const std::string_view right = RightPiece(site.rightToken);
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
    const std::string_view left = LeftPiece(site.end.stem);
    const std::string_view right = RightPiece(site.rightToken);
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
    const std::string right(RightPiece(site.rightToken));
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
    const std::string left(LeftPiece(site.end.stem));
    const std::string piece(RightPiece(site.rightToken));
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
    const std::string_view right = RightPiece(site.rightToken);
    return IsPlainHalf(left) &&
           (folder_->Count(std::string(left) + "-") > 0 ||
            (IsLongerThanAnEnding(right) && folder_->Count("-" + std::string(right)) > 0));
}

HyphenDecision HyphenDecider::ByLastHalf(const HyphenSite& site) const {
    const std::string_view left = site.end.stem;
    const std::string_view right = RightPiece(site.rightToken);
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
    const std::string_view leftPiece = LeftPiece(site.end.stem);
    const std::string_view rightPiece = RightPiece(site.rightToken);
    const std::string left(leftPiece);
    const std::string right(rightPiece);
    // Two known halves are weak evidence, as closed compounds ("stacktrace") are missing from
    // the dictionary and short words fill it.
    if (left.empty() || right.empty() || !dictionary_->Knows(left) || !dictionary_->Knows(right))
        return {};
    // "search-" / "est", "plenteous-" / "ness": an ending of words, no word of a compound.
    if (IsOneOf(WordCounts::Folded(right), kSuffixes))
        return Decided(Action::Join, "suffix", false);
    // A left half of one piece that is no prefix English writes with a hyphen:
    const std::string foldedLeft = WordCounts::Folded(left);
    const bool plainLeft =
        leftPiece.size() == site.end.stem.size() && !IsOneOf(foldedLeft, kPrefixes);
    // "sub-" / "string": a prefix English writes closed.
    if (plainLeft && IsOneOf(foldedLeft, kClosedPrefixes))
        return Decided(Action::Join, "closed", false);
    // "re-" / "seeing", "un-" / "zip": a syllable of two letters is a word of the dictionary
    // far more often than the first half of a compound; not so a part of a path or an address
    // ("ftp.isi.edu/in-" / "notes"), nor two capitals, which abbreviate ("MS-" / "DOS").
    if (plainLeft && leftPiece.size() <= 2 && !InPath(site.end) &&
        !std::all_of(leftPiece.begin(), leftPiece.end(), IsUpper))
        return Decided(Action::Join, "short", false);
    // "Hall-" / "well", "Dug-" / "dale": a name split, which the dictionary lacks.
    if (plainLeft && IsCapitalised(leftPiece) &&
        std::all_of(rightPiece.begin(), rightPiece.end(), IsLower))
        return Decided(Action::Join, "name", false);
    // "state-of-the-" / "art": a compound broken after one of its own hyphens, whose pieces
    // there are words, holds no word split into them.
    const bool compoundLeft = leftPiece.size() != site.end.stem.size();
    return Decided(Action::Keep, "dictionary", compoundLeft);
}

HyphenDecision HyphenDecider::ByRules(const HyphenSite& site) const {
    const std::string_view right = site.rightToken;
    if (right.empty())
        return HasDigit(site.rightWord.substr(0, 1)) ? Decided(Action::Keep, "digit", false)
                                                     : Decided(Action::Join, "default", false);
    // Identifiers mix letter cases: in code a change of case marks no compound ("[aBbC-").
    if (ChangesCase(site) && !InCode(site))
        return Decided(Action::Keep, "capital", false);
    const std::string_view rightPiece = RightPiece(right);
    const std::string left = WordCounts::Folded(LeftPiece(site.end.stem));
    const std::string folded = WordCounts::Folded(rightPiece);
    if (IsOneOf(folded, kConjunctions))
        return Decided(Action::Leave, "pair", false);
    if (IsOneOf(folded, kCompoundEnds))
        return Decided(Action::Keep, "compound", false);
    // A right piece that is no word ends only a split word ("ex-" / "ecutables"); a word may
    // start a compound's second half.
    const bool noWord = dictionary_ != nullptr && !dictionary_->Knows(std::string(rightPiece));
    if (IsOneOf(left, kPrefixes) && !noWord)
        return Decided(Action::Keep, "prefix", false);
    // Surely a split word where the left piece is no word: a compound's first half is one, as
    // in "gum-" / "arabic" and "pinentry-" / "gtk", and "parlour-" / "boarder", written alone
    // in the folder though the dictionary lacks it.
    const std::string_view leftPiece = LeftPiece(site.end.stem);
    const bool sure = dictionary_ != nullptr && !IsWordOfItsOwn(leftPiece);
    if (IsOneOf(folded, kSuffixes))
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
