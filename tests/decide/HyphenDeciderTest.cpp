#include "decide/HyphenDecider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "conversion/ExceptionWordSet.h"
#include "decide/CommonWords.h"
#include "decide/HyphenPatterns.h"
#include "decide/HyphenSite.h"
#include "decide/SpellDictionary.h"
#include "decide/WordCounts.h"
#include "support/NamedCase.h"

namespace {

using Action = HyphenDecision::Action;

class ListedWords final : public SpellDictionary {
public:
    explicit ListedWords(std::set<std::string> words) : words_(std::move(words)) {}
    bool Knows(const std::string& word) const override { return words_.count(word) > 0; }

private:
    std::set<std::string> words_;
};

WordCounts Counts(const std::vector<std::string>& tokens,
                  const std::vector<std::string>& splits = {}) {
    WordCounts counts;
    for (const std::string& token : tokens)
        counts.Add(token);
    for (const std::string& split : splits) {
        const std::string_view text = split;
        const std::size_t bar = text.find('|');
        const HyphenSite site = HyphenSite::Of(text.substr(0, bar), text.substr(bar + 1));
        counts.Add(site.SplitHereKey());
        counts.Add(site.SplitAnywhereKey());
    }
    return counts;
}

struct DecideCase {
    const char* name;
    std::string line;  // content of the hyphenated line
    std::string next;  // content of the line after it
    std::vector<std::string> list;
    std::vector<std::string> fileWords;
    std::vector<std::string> folderWords;
    std::set<std::string> dictionary;
    Action action;
    const char* rule;
    bool sure;
    // Line ends that split a word, "left-|right", in the file and in the whole folder.
    std::vector<std::string> fileSplits = {};
    std::vector<std::string> folderSplits = {};
};

// clang-format off
const DecideCase kCases[] = {
    // Each source of evidence, and that it wins over every later one.
    // A list entry names a first half: a sure count of the whole word outweighs it, the rest
    // of the evidence does not (split words: "non-" / "sense").
    {"SureCountOfTheWholeWordOutweighsTheList", "a non-", "sense", {"non-"},
     {"nonsense", "nonsense"}, {}, {"nonsense"}, Action::Join, "document", true},
    {"ListedWordKeepsOverOpenCounts", "a socio-", "economic study", {"socio-"},
     {}, {"socio-economic", "socioeconomic", "socioeconomic"}, {}, Action::Keep, "list", false},
    {"ListedWordKeepsOverTheDictionary", "a socio-", "economic study", {"socio-"},
     {}, {}, {"socioeconomic"}, Action::Keep, "list", false},
    {"ListedWordWithoutEvidenceAgainstIsSure", "a socio-", "economic study", {"socio-"},
     {}, {}, {}, Action::Keep, "list", true},
    {"ListedWordBeforeNoWordKeeps", "a socio-", "", {"socio-"},
     {"socioeconomic"}, {}, {}, Action::Keep, "list", true},
    {"ListIsCaseSensitive", "a Socio-", "economic study", {"socio-"},
     {}, {}, {}, Action::Join, "default", true},
    {"DocumentKeptFormKeeps", "a well-", "known fact", {},
     {"well-known", "well-known"}, {"wellknown", "wellknown"}, {"wellknown"}, Action::Keep,
     "document", true},
    {"DocumentJoinedFormJoins", "hyphen-", "ated text", {},
     {"hyphenated", "hyphenated"}, {"hyphen-ated"}, {}, Action::Join, "document", true},
    {"DocumentCountsIgnoreCase", "The Well-", "known", {},
     {"WELL-KNOWN"}, {}, {}, Action::Keep, "document", true},
    {"DocumentMoreFrequentFormWins", "co-", "operate", {},
     {"co-operate", "cooperate", "cooperate"}, {}, {}, Action::Join, "document", false},
    {"DocumentClearMajorityIsSure", "co-", "operate", {},
     {"co-operate", "cooperate", "cooperate", "cooperate", "cooperate"}, {}, {},
     Action::Join, "document", true},
    {"DocumentTieFallsToFolder", "co-", "operate", {},
     {"co-operate", "cooperate"}, {"co-operate"}, {}, Action::Keep, "folder", true},
    // A file's single word and a clear majority of the folder's.
    {"SingleWordGivesWayToTheFolder", "non-", "exclusive", {},
     {"nonexclusive"}, {"nonexclusive", "non-exclusive", "non-exclusive", "non-exclusive",
     "non-exclusive", "non-exclusive"}, {}, Action::Keep, "folder", true},
    {"SingleWordAgainstAnOpenFolderKeeps", "non-", "exclusive", {},
     {"nonexclusive"}, {"nonexclusive", "non-exclusive", "non-exclusive"}, {},
     Action::Keep, "both", false},
    {"SingleWordKeepingAgainstAnOpenFolderKeeps", "non-", "exclusive", {},
     {"non-exclusive"}, {"non-exclusive", "nonexclusive", "nonexclusive"}, {},
     Action::Keep, "both", false},
    {"SingleWordGivesWayToTheFolderJoining", "non-", "exclusive", {},
     {"non-exclusive"}, {"non-exclusive", "nonexclusive", "nonexclusive", "nonexclusive",
     "nonexclusive", "nonexclusive"}, {}, Action::Join, "folder", true},
    {"SingleWordAgreeingWithTheFolderDecides", "non-", "exclusive", {},
     {"non-exclusive"}, {"non-exclusive", "non-exclusive", "non-exclusive", "non-exclusive"},
     {}, Action::Keep, "document", true},
    {"TwoWordsStandAgainstTheFolder", "non-", "exclusive", {},
     {"nonexclusive", "nonexclusive"}, {"nonexclusive", "nonexclusive", "non-exclusive",
     "non-exclusive", "non-exclusive", "non-exclusive", "non-exclusive", "non-exclusive",
     "non-exclusive", "non-exclusive", "non-exclusive"}, {}, Action::Join, "document", true},
    // Line ends: the joined word's splits elsewhere leave those at the hyphen to the kept form.
    {"SplitsElsewhereLeaveTheHyphenToTheKeptForm", "NON-", "INFRINGEMENT", {},
     {}, {"non-infringement", "non-infringement", "noninfringement", "noninfringement",
     "noninfringement", "noninfringement", "noninfringement", "noninfringement"}, {},
     Action::Keep, "folder", true, {}, {"non-|infringement", "non-|infringement",
     "non-|infringement", "nonin-|fringement", "nonin-|fringement", "nonin-|fringement",
     "nonin-|fringement", "noninfringe-|ment", "nonin-|fringement", "nonin-|fringement",
     "nonin-|fringement", "noninfringe-|ment"}},
    // A file that writes the word joined away from line ends, and with its hyphen at them: the
    // folder's splits tell how few of the file's splits at the hyphen the joined word makes.
    {"FileSplitsAtTheHyphenBeyondTheJoinedKeep", "NON-", "INFRINGEMENT", {},
     {"noninfringement", "noninfringement"}, {"non-infringement", "non-infringement",
     "noninfringement", "noninfringement", "noninfringement", "noninfringement",
     "noninfringement", "noninfringement"}, {}, Action::Keep, "document", false,
     {"non-|infringement", "non-|infringement", "nonin-|fringement", "nonin-|fringement"},
     {"non-|infringement", "non-|infringement", "non-|infringement", "nonin-|fringement",
     "nonin-|fringement", "nonin-|fringement", "nonin-|fringement", "noninfringe-|ment",
     "nonin-|fringement", "nonin-|fringement", "nonin-|fringement", "noninfringe-|ment"}},
    {"FileSplitsAtTheHyphenWithinTheJoinedsShareJoin", "NON-", "INFRINGEMENT", {},
     {"noninfringement", "noninfringement"}, {"non-infringement", "non-infringement",
     "noninfringement", "noninfringement", "noninfringement", "noninfringement",
     "noninfringement", "noninfringement"}, {}, Action::Join, "document", true,
     {"non-|infringement", "nonin-|fringement", "nonin-|fringement", "nonin-|fringement"},
     {"non-|infringement", "non-|infringement", "non-|infringement", "nonin-|fringement",
     "nonin-|fringement", "nonin-|fringement", "nonin-|fringement"}},
    {"SplitsOnlyAtTheHyphenWeighAsTheCounts", "NON-", "INFRINGEMENT", {},
     {}, {"non-infringement", "non-infringement", "noninfringement", "noninfringement",
     "noninfringement", "noninfringement", "noninfringement", "noninfringement"}, {},
     Action::Join, "folder", false, {}, {"non-|infringement", "non-|infringement",
     "non-|infringement"}},
    {"SplitsElsewhereBreakADocumentTie", "co-", "operate", {},
     {"co-operate", "cooperate"}, {"co-operate", "cooperate"}, {}, Action::Keep, "document",
     true, {"co-|operate", "coop-|erate"}, {"co-|operate", "coop-|erate"}},
    {"SplitsOfAnotherWordDoNotCount", "co-", "operate", {},
     {"co-operate", "cooperate"}, {"co-operate", "cooperate"}, {}, Action::Join, "default",
     true, {"co-|operate", "coop-|erative"}, {"co-|operate", "co-|operative"}},
    {"FolderWinsOverDictionary", "e-", "mail", {},
     {}, {"e-mail"}, {"email"}, Action::Keep, "folder", true},
    {"DictionaryJoinedWordJoins", "cooper-", "ative way", {},
     {}, {}, {"cooperative", "cooper"}, Action::Join, "dictionary", true},
    {"DictionaryKnownHalvesKeepUnsure", "self-", "contained", {},
     {}, {}, {"self", "contained"}, Action::Keep, "dictionary", false},
    {"DictionaryKeepsTheCaseOfTheText", "Self-", "contained", {},
     {}, {}, {"Self", "contained"}, Action::Keep, "dictionary", false},
    // A change of letter case at the hyphen weighs only where neither the folder nor the
    // dictionary knows the joined word (capitals: "Free-" / "BSD", "Source-" / "Forge").
    {"JoinedFormInTheFolderOutweighsACaseChange", "Free-", "BSD", {},
     {}, {"freebsd", "freebsd", "freebsd", "freebsd"}, {}, Action::Join, "folder", true},
    {"DictionaryWordOutweighsACaseChange", "Post-", "Script", {},
     {}, {}, {"PostScript"}, Action::Join, "dictionary", true},
    {"EvidenceKeepingACaseChangeStaysSure", "Multi-", "Arch", {},
     {}, {"multi-arch"}, {}, Action::Keep, "folder", true},
    {"CapitalisedWordSplitJoins", "Infor-", "mation", {},
     {}, {}, {"Information"}, Action::Join, "dictionary", true},
    {"CapitalsSplitJoin", "INFOR-", "MATION", {},
     {}, {"information"}, {}, Action::Join, "folder", true},
    // A compound broken inside one of its parts: the pieces that meet at the break decide,
    // and the hyphens of the halves stay (compounds: "object-ori-" / "ented").
    {"PiecesAtABreakInsideAPartJoin", "object-ori-", "ented", {},
     {}, {}, {"oriented", "object"}, Action::Join, "dictionary", true},
    {"PiecesAtABreakBeforeAHyphenatedHalfJoin", "appli-", "cation-specific", {},
     {}, {}, {"application", "specific"}, Action::Join, "dictionary", true},
    {"KnownPiecesAtTheCompoundsHyphenKeep", "state-of-the-", "art", {},
     {}, {}, {"the", "art"}, Action::Keep, "dictionary", true},
    {"KnownHalvesOfACompoundKeep", "per-", "user-login-session", {},
     {}, {}, {"per", "user"}, Action::Keep, "dictionary", false},
    {"UnknownPiecesOfACompoundJoin", "non-metacharac-", "ter", {},
     {}, {}, {}, Action::Join, "default", true},
    // No typesetter leaves one letter on either side of a hyphen it adds.
    {"OneLetterBeforeTheBreakKeeps", "Food-a-", "holics", {},
     {}, {}, {}, Action::Keep, "letter", true},
    {"OneLetterAfterTheBreakKeeps", "[a-zA-", "Z]*", {},
     {}, {}, {"zA", "Z"}, Action::Keep, "letter", true},
    {"OneLetterOnItsOwnKeeps", "e-", "mail", {},
     {}, {}, {"e", "mail"}, Action::Keep, "letter", true},
    {"TheFolderOutweighsOneLetter", "e-", "mail", {},
     {}, {"email"}, {}, Action::Join, "folder", true},
    // A left half that the folder writes as a compound's first half ("dpkg-" of its words
    // "dpkg-source", counted so), before a word, keeps where the dictionary does not know the
    // joined word (compounds: "dpkg-" / "query").
    {"FirstHalfOfTheFolderKeepsUnsure", "dpkg-", "query", {},
     {}, {"dpkg-", "dpkg-", "query"}, {}, Action::Keep, "half", false},
    {"FirstHalfBeforeAWordOfTheDictionaryKeeps", "dpkg-", "query", {},
     {}, {"dpkg-"}, {"query"}, Action::Keep, "half", false},
    {"FirstHalfBeforeNoWordIsNoEvidence", "re-", "quires", {},
     {}, {"re-", "re-"}, {}, Action::Join, "default", true},
    // The folder's compounds of the same first or last half leave the dictionary's joined
    // word open (compounds: "pre-" / "existing", "lamp-" / "post").
    {"DictionaryJoinBesideAFirstHalfOfTheFolderIsUnsure", "pre-", "existing", {},
     {}, {"pre-"}, {"preexisting", "pre", "existing"}, Action::Join, "dictionary", false},
    {"DictionaryJoinBesideALastHalfOfTheFolderIsUnsure", "lamp-", "post", {},
     {}, {"-post", "post", "post", "post", "post"}, {"lamppost"}, Action::Join, "dictionary",
     false},
    {"EndingAsALastHalfLeavesTheDictionarySure", "dark-", "est", {},
     {}, {"-est"}, {"darkest"}, Action::Join, "dictionary", true},
    {"DictionaryJoinedWordOutweighsAFirstHalf", "in-", "dent", {},
     {}, {"in-", "in-", "dent"}, {"indent"}, Action::Join, "dictionary", true},
    // Before a final "s", the folder's forms without it (split words: "key-" / "grips" beside
    // "keygrip").
    {"SingularJoinedInTheFolderJoins", "key-", "grips", {},
     {}, {"keygrip", "keygrip"}, {"key", "grips"}, Action::Join, "singular", true},
    {"SingularKeptInTheFolderKeeps", "built-", "ins", {},
     {}, {"built-in", "built-in", "builtin"}, {}, Action::Keep, "singular", false},
    {"SingularFormsAsManyAreNoEvidence", "key-", "grips", {},
     {}, {"keygrip", "key-grip"}, {"key", "grips"}, Action::Keep, "dictionary", false},
    // Else the folder's forms with a final "s", of the pieces that meet at the break (split
    // words: "name-" / "space" beside "namespaces").
    {"PluralJoinedInTheFolderJoins", "name-", "space", {},
     {}, {"namespaces", "namespaces"}, {"name", "space"}, Action::Join, "plural", true},
    {"PluralOfThePiecesInsideACompoundJoins", "per-name-", "space", {},
     {}, {"namespaces", "namespaces"}, {"name", "space"}, Action::Join, "plural", true},
    {"PluralKeptInTheFolderKeeps", "file-", "name", {},
     {}, {"file-names", "file-names", "file-names", "filenames"}, {}, Action::Keep, "plural",
     false},
    // In an address or in code, a capital after a word that starts with one starts the next
    // part of one identifier (split words: "Linux-" / "Mag", "${^PRE-" / "MATCH}").
    {"IdentifierPartsInAnAddressRunTogether", "<http://www.example.com/Linux-",
     "Mag/col75.html>", {}, {}, {}, {"Linux", "Mag"}, Action::Join, "camel", false},
    {"CapitalsInCodeRunTogether", "\"${^PRE-", "MATCH}\"", {},
     {}, {"pre-", "pre-", "match"}, {}, Action::Join, "camel", false},
    // A name of capitals and underscores holds no hyphen, whatever the folder writes of its
    // pieces (split words: "CLOCK_REAL-" / "TIME", "IN-" / "ADDR_ANY").
    {"ConstantJoinsOverTheFolder", "CLOCK_REAL-", "TIME", {},
     {}, {"real-time", "real-time", "real-time"}, {}, Action::Join, "constant", true},
    {"ConstantAfterTheBreakJoins", "the IN-", "ADDR_ANY address", {},
     {}, {}, {"IN", "ADDR"}, Action::Join, "constant", true},
    {"MacroNamedByAWordBeforeItJoins", "\"is-", "DIGIT_A\",", {},
     {}, {}, {"is", "DIGIT"}, Action::Join, "constant", true},
    {"PrefixBeforeAConstantIsNoMacro", "a non-", "SOCK_STREAM socket", {},
     {}, {}, {"non", "SOCK"}, Action::Keep, "dictionary", false},
    {"SmallLettersBeforeAConstantAreNoConstant", "a non-", "SOCK_STREAM socket", {},
     {"non-SOCK", "non-SOCK"}, {}, {}, Action::Keep, "document", true},
    {"RangeOfAPatternIsNoConstant", "\"[][A-", "Z_%)\"", {},
     {}, {}, {}, Action::Keep, "letter", true},
    // A system call or a C function named with its section of the manual, 2 or 3, holds no
    // hyphen (split words: "read-" / "link(2)", "mem-" / "set(3))").
    {"FunctionOfTheManualJoinsOverTheFolder", "see read-", "link(2), which", {},
     {}, {"read-", "read-only", "read-only"}, {"read", "link"}, Action::Join, "function",
     true},
    {"FunctionWithUnderscoresJoins", "ino-", "tify_add_watch(2).", {},
     {}, {}, {}, Action::Join, "function", true},
    {"FunctionOfALibrarySectionJoins", "mem-", "set(3)).", {},
     {}, {}, {"mem", "set"}, Action::Join, "function", true},
    {"PageOfAnotherSectionMayHoldAHyphen", "process-", "keyring(7)", {},
     {}, {"process-"}, {"process", "keyring"}, Action::Keep, "half", false},
    {"SectionMustCloseItsParenthesis", "mem-", "set(3", {},
     {}, {}, {"mem", "set"}, Action::Keep, "dictionary", false},
    {"CapitalsWithoutAnUnderscoreAreNoConstant", "BIC-", "TCP", {},
     {}, {}, {"BIC", "TCP"}, Action::Keep, "dictionary", false},
    // A surname of Mc runs its capitals together (split words: "Mc-" / "Graw", "McK-" / "uen").
    {"SurnameOfMcJoinsBeforeACapital", "Mc-", "Graw, Hill", {},
     {}, {}, {"Hill"}, Action::Join, "default", true},
    {"SurnameOfMcJoinsAfterACapital", "Rod McK-", "uen wrote", {},
     {}, {}, {"Rod", "wrote"}, Action::Join, "default", true},
    {"CapitalisedWordsOutsideCodeKeep", "Back-", "Cover", {},
     {}, {}, {"Back", "Cover"}, Action::Keep, "dictionary", false},
    {"IdentifierWithAHyphenAfterTheBreakIsNoRun", "/Examples-", "Footnote-1", {},
     {}, {}, {"Examples", "Footnote"}, Action::Keep, "dictionary", false},
    {"CaseChangeInCodeIsNoCompound", "‘[aBbC-", "cDd]’", {},
     {}, {}, {}, Action::Join, "default", true},
    // A right piece that the folder writes as the last half of compounds, about as often as a
    // word of its own, after a word: a compound, though the dictionary knows the joined word
    // (compounds: "tea-" / "room" beside "drawing-room").
    {"LastHalfOfTheFolderKeepsOverTheDictionary", "a tea-", "room", {},
     {}, {"-room", "-room", "room", "room"}, {"tea", "room", "tearoom"}, Action::Keep, "last",
     false},
    {"LastHalfRarerThanItsWordIsNoEvidence", "null-", "string", {},
     {}, {"-string", "-string", "string", "string", "string", "string", "string", "string",
     "string", "string", "string"}, {"null", "string", "nullstring"}, Action::Join,
     "dictionary", false},
    {"LastHalfOfAnEndingsLengthIsNoEvidence", "beads-", "men", {},
     {}, {"-men", "-men"}, {"beads", "men"}, Action::Keep, "dictionary", false},
    {"LastHalfOnceIsNoEvidence", "a tea-", "room", {},
     {}, {"-room", "room"}, {"tea", "room", "tearoom"}, Action::Join, "dictionary", false},
    // Two known halves are weak: an ending or a name split joins (split words: "search-" /
    // "est", "Hall-" / "well"); a capitalised prefix does not make a name.
    {"KnownHalvesBeforeAnEndingJoin", "search-", "est", {},
     {}, {}, {"search", "est"}, Action::Join, "suffix", false},
    {"KnownHalvesOfANameJoin", "--Hall-", "well.", {},
     {}, {}, {"Hall", "well"}, Action::Join, "name", false},
    {"KnownHalvesBeforeAClosedEndingJoin", "type-", "less", {},
     {}, {}, {"type", "less"}, Action::Join, "suffix", false},
    {"KnownHalvesAfterAClosedPrefixJoin", "sub-", "string", {},
     {}, {}, {"sub", "string"}, Action::Join, "closed", false},
    {"KnownHalvesAfterAHyphenatedPrefixKeep", "multi-", "user", {},
     {}, {}, {"multi", "user"}, Action::Keep, "dictionary", false},
    // A path's two letters are no syllable (compounds: "ftp.isi.edu/in-" / "notes").
    {"TwoLettersOfAPathAreNoSyllable", "(ftp://ftp.isi.edu/in-", "notes/rfc2822.txt).", {},
     {}, {}, {"in", "notes"}, Action::Keep, "dictionary", false},
    // A host's name seldom holds a hyphen: weak evidence of a compound gives way in one (split
    // words: "https://source-" / "ware.org", "drh@cs.prince-" / "ton.edu"), not in the path
    // after it, nor in a mark of texinfo without a dot.
    {"KnownHalvesInAHostNameJoin", "(https://source-", "ware.org/bugzilla/)", {},
     {}, {}, {"source", "ware"}, Action::Join, "host", false},
    {"FirstHalfInAnAddressJoins", "<drh@cs.prince-", "ton.edu>.", {},
     {}, {"prince-", "prince-"}, {"ton"}, Action::Join, "host", false},
    {"FolderTermInAHostNameJoins", "<https://www.perl-", "monks.org>.", {},
     {}, {"perl", "perl", "perl", "perl"}, {"monks"}, Action::Join, "host", false},
    {"KnownHalvesInAnAddressPathKeep", "<https://lists.gnu.org/bug-", "gnulib/2007.html>", {},
     {}, {}, {"bug", "gnulib"}, Action::Keep, "dictionary", false},
    {"KnownHalvesAfterAMarkWithoutADotKeep", "@over-", "view", {},
     {}, {}, {"over", "view"}, Action::Keep, "dictionary", false},
    {"SureCountInAHostNameDecides", "<https://www.chili-", "pepper.com>", {},
     {}, {"chili-pepper", "chili-pepper"}, {}, Action::Keep, "folder", true},
    // Rules, when no evidence decides.
    {"UnknownWordJoinsByDefault", "frobni-", "cation", {},
     {}, {}, {}, Action::Join, "default", true},
    // Before a word, a left piece that is a word, of the dictionary or written alone in the
    // folder, may start a compound (compounds: "parlour-" / "boarder"): the join is unsure.
    // A left piece that is no word is no compound's first half: surely a split word.
    {"DefaultJoinAfterAFolderWordIsUnsure", "parlour-", "boarder", {},
     {}, {"parlour"}, {"boarder"}, Action::Join, "default", false},
    {"DefaultJoinAfterNoWordIsSure", "reimple-", "mentation", {},
     {}, {}, {"mentation"}, Action::Join, "default", true},
    {"DefaultJoinAfterASyllableIsSure", "un-", "mingled", {},
     {}, {"un"}, {"mingled"}, Action::Join, "default", true},
    // A term that the folder writes on its own and the dictionary lacks, before a word of the
    // dictionary, starts a compound (compounds: "gnupg-" / "users", "cgi-" / "bin").
    {"FolderTermBeforeAWordKeeps", "gnupg-", "users", {},
     {}, {"gnupg", "gnupg", "GnuPG", "gnupg"}, {"users"}, Action::Keep, "term", false},
    {"RareFolderWordIsNoTerm", "gnupg-", "users", {},
     {}, {"gnupg", "gnupg", "gnupg"}, {"users"}, Action::Join, "default", false},
    {"ShortFolderWordIsNoTerm", "fn-", "match", {},
     {}, {"fn", "fn", "fn", "fn"}, {"match"}, Action::Join, "default", true},
    // A right piece that is no word joins, surely where the left piece is no word either
    // (compounds: "gum-" / "arabic", "pinentry-" / "gtk").
    {"FolderTermBeforeNoWordJoinsUnsure", "perl-", "recharclass", {},
     {}, {"perl", "perl", "perl", "perl"}, {}, Action::Join, "default", false},
    {"WordBeforeNoWordJoinsUnsure", "gum-", "arabic", {},
     {}, {}, {"gum"}, Action::Join, "default", false},
    {"SyllableBeforeNoWordJoinsSurely", "ex-", "ecutables", {},
     {}, {}, {"ex"}, Action::Join, "default", true},
    {"CaseChangeKeeps", "anti-", "American", {},
     {}, {}, {}, Action::Keep, "capital", false},
    {"CapitalsBeforeLowerKeep", "NUL-", "terminated", {},
     {}, {}, {}, Action::Keep, "capital", false},
    {"CapitalsBeforeCapitalisedWordKeep", "ECN-", "Capable", {},
     {}, {}, {}, Action::Keep, "capital", false},
    // An identifier split between capitalised parts joins (split words: "lowerCamel-" /
    // "Case"); a capitalised left piece alone may start a compound of names.
    {"CamelCasePartsJoin", "\"lowerCamel-", "Case\").", {},
     {}, {}, {}, Action::Join, "default", true},
    {"CapitalisedNamesKeep", "Holland-", "Moritz", {},
     {}, {}, {}, Action::Keep, "capital", false},
    {"CapitalisedPartAfterSmallLettersKeeps", "anti-", "Semitic", {},
     {}, {}, {}, Action::Keep, "capital", false},
    {"AllCapitalsJoin", "INFOR-", "MATION", {},
     {}, {}, {}, Action::Join, "default", true},
    {"DigitAfterKeeps", "pre-", "1990 era", {},
     {}, {}, {}, Action::Keep, "digit", false},
    {"HyphenatedHalfIsDecidedByItsPiece", "state-of-the-", "art", {},
     {}, {}, {}, Action::Join, "default", true},
    {"CompoundEndingKeeps", "debhelper-", "like", {},
     {}, {}, {}, Action::Keep, "compound", false},
    {"KnownPrefixKeeps", "quasi-", "zorp", {},
     {}, {}, {"zorp"}, Action::Keep, "prefix", false},
    {"KnownPrefixBeforeNoWordJoins", "ex-", "ecutables", {},
     {}, {}, {}, Action::Join, "default", true},
    {"TwoLetterSyllableBesideKnownHalvesJoins", "re-", "seeing", {},
     {}, {}, {"re", "seeing"}, Action::Join, "short", false},
    {"TwoCapitalsAbbreviateAndKeep", "MS-", "DOS", {},
     {}, {}, {"MS", "DOS"}, Action::Keep, "dictionary", false},
    // An ending joins, surely after a left piece that is no word ("Hark-" / "ness" is a name).
    {"SuffixAfterNoWordJoinsSurely", "frobnica-", "tion", {},
     {}, {}, {}, Action::Join, "suffix", true},
    {"SuffixAfterAFolderWordJoinsUnsure", "Hark-", "ness", {},
     {}, {"Hark"}, {}, Action::Join, "suffix", false},
    {"ConjunctionLeavesTheHyphen", "pre-", "and post-war", {},
     {}, {}, {}, Action::Leave, "pair", false},
    {"ConjunctionLeavesBeforeTheDictionary", "sub-", "and superscripts", {},
     {}, {}, {"sub", "and", "superscripts"}, Action::Leave, "pair", false},
    {"ConjunctionStartingACompoundIsNoPair", "eight-", "and-thirty", {},
     {}, {}, {"eight", "and", "thirty"}, Action::Keep, "dictionary", false},
    // What is no split word.
    {"DashStays", "a dash--", "next", {},
     {}, {}, {}, Action::Dash, "dash", true},
    {"HyphenAfterBlankIsLeft", "x -", "y", {},
     {}, {}, {}, Action::Leave, "lone", true},
    // A hyphen right after a digit is the token's: the lines join and it stays (digits).
    {"HyphenAfterDigitKeeps", "in 1990-", "91", {},
     {}, {}, {}, Action::Keep, "digit", true},
    {"HyphenAfterDigitBeforeAWordKeeps", "a 32-", "bit word", {},
     {}, {}, {}, Action::Keep, "digit", true},
    {"HyphenAfterDigitInsideATokenKeeps", "--files0-", "from=DIR", {},
     {}, {}, {}, Action::Keep, "digit", true},
    {"NothingToJoinIsLeft", "last-", "", {},
     {}, {}, {}, Action::Leave, "end", true},
};
// clang-format on

class HyphenDeciderCase : public testing::TestWithParam<DecideCase> {};

TEST_P(HyphenDeciderCase, DecidesByTheFirstRuleThatKnows) {
    const DecideCase& c = GetParam();
    ExceptionWordSet list;
    for (const std::string& word : c.list)
        list.Add(word);
    const WordCounts folder = Counts(c.folderWords, c.folderSplits);
    const ListedWords dictionary(c.dictionary);
    const HyphenDecider decider(list, folder, &dictionary);

    const HyphenSite site = HyphenSite::Of(c.line, c.next);
    const HyphenDecision decision = decider.Decide(site, Counts(c.fileWords, c.fileSplits));
    EXPECT_EQ(HyphenDecision::ActionName(decision.action), HyphenDecision::ActionName(c.action));
    EXPECT_EQ(decision.rule, c.rule);
    EXPECT_EQ(decision.sure, c.sure);
}

INSTANTIATE_TEST_SUITE_P(Table, HyphenDeciderCase, testing::ValuesIn(kCases), CaseName());

// A report's rules are shown by name in the window: each rule of the table is a named one.
TEST(HyphenDecider, EveryRuleOfTheTableIsNamed) {
    for (const DecideCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(std::find(HyphenDecision::kRules.begin(), HyphenDecision::kRules.end(), c.rule),
                  HyphenDecision::kRules.end());
    }
}

TEST(HyphenDecider, WithoutDictionaryTheRulesDecide) {
    const ExceptionWordSet list;
    const WordCounts folder;
    const HyphenDecider decider(list, folder, nullptr);
    const HyphenDecision decision =
        decider.Decide(HyphenSite::Of("cooper-", "ative"), WordCounts());
    EXPECT_EQ(decision.rule, "default");
}

// A joined word of two words that the dictionary knows and no list of everyday words holds is
// a rare compound, which writers hyphenate: its join is left open (compounds: "good-" /
// "hearted", "sword-" / "fish"). An everyday word, a piece of two letters and a piece that is
// no word stay sure; so does every join without the lists.
TEST(HyphenDecider, TheDictionarysRareCompoundsAreLeftOpen) {
    const ExceptionWordSet list;
    const WordCounts folder;
    const ListedWords dictionary(
        {"sword", "fish", "swordfish", "net", "work", "network", "re", "use", "reuse", "frame"});
    CommonWords common;
    common.Add("network\nreuse\n");
    const struct {
        const char* line;
        const char* next;
        bool sure;
    } cases[] = {
        {"a sword-", "fish", false},
        {"the net-", "work", true},
        {"to re-", "use", true},
        {"a swordf-", "ish", true},
    };
    HyphenDecider decider(list, folder, &dictionary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const HyphenDecision without = decider.Decide(HyphenSite::Of(c.line, c.next), WordCounts());
        EXPECT_EQ(without.rule, "dictionary");
        EXPECT_TRUE(without.sure);
    }
    decider.UseCommonWords(common);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const HyphenDecision decision =
            decider.Decide(HyphenSite::Of(c.line, c.next), WordCounts());
        EXPECT_EQ(HyphenDecision::ActionName(decision.action), "join");
        EXPECT_EQ(decision.rule, "dictionary");
        EXPECT_EQ(decision.sure, c.sure);
    }
}

TEST(HyphenDecider, ALeftPieceTheCorpusWritesAloneIsAWord) {
    const ExceptionWordSet list;
    const WordCounts folder = Counts({"tea"});
    const WordCounts corpus = Counts({"parlour"});
    const ListedWords dictionary({"boarder"});
    const HyphenSite site = HyphenSite::Of("a parlour-", "boarder");
    HyphenDecider decider(list, folder, &dictionary);
    EXPECT_TRUE(decider.Decide(site, WordCounts()).sure);
    decider.UseCorpus(corpus);
    const HyphenDecision decision = decider.Decide(site, WordCounts());
    EXPECT_EQ(decision.rule, "default");
    EXPECT_FALSE(decision.sure);
}

// A text that writes its compounds closed: weak evidence of a compound gives way, strong
// evidence and the word list do not (split words: "bake-" / "meats" of old prose).
TEST(HyphenDecider, TextWithoutHyphenatedWordsJoinsOnWeakEvidence) {
    ExceptionWordSet list;
    list.Add("socio-");
    const ListedWords dictionary({"bake", "meats"});
    const struct {
        const char* name;
        std::uint32_t words;
        std::uint32_t hyphenated;
        const char* line;
        const char* next;
        Action action;
        const char* rule;
        bool sure;
    } cases[] = {
        {"no hyphenated word", 2000, 0, "the bake-", "meats", Action::Join, "style", false},
        {"one in 2,000", 1999, 1, "the bake-", "meats", Action::Join, "style", false},
        {"one in 1,000", 1998, 2, "the bake-", "meats", Action::Keep, "dictionary", false},
        {"too few words to tell", 1999, 0, "the bake-", "meats", Action::Keep, "dictionary", false},
        {"a case change", 2000, 0, "anti-", "American", Action::Join, "style", false},
        {"the word list", 2000, 0, "a socio-", "economic", Action::Keep, "list", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WordCounts folder;
        folder.Add("word", c.words);
        if (c.hyphenated > 0)
            folder.Add("well-known", c.hyphenated);
        const HyphenDecider decider(list, folder, &dictionary);
        const HyphenDecision decision =
            decider.Decide(HyphenSite::Of(c.line, c.next), WordCounts());
        EXPECT_EQ(HyphenDecision::ActionName(decision.action),
                  HyphenDecision::ActionName(c.action));
        EXPECT_EQ(decision.rule, c.rule);
        EXPECT_EQ(decision.sure, c.sure);
    }
}

// A break that the hyphenation patterns do not allow is no typesetter's: open evidence and the
// default rule give way to the hyphen, the dictionary's joined word is left open, the counts'
// sure evidence and the word list stay (compounds: "gum-" / "arabic", "knight-" / "errantism").
TEST(HyphenDecider, BreaksThePatternsDoNotAllowKeep) {
    HyphenPatterns patterns;
    patterns.Add("UTF-8\nn1t\n");
    ExceptionWordSet list;
    list.Add("socio-");
    const WordCounts folder;
    const ListedWords dictionary({"bake", "meats", "lamppost"});
    const struct {
        const char* name;
        const char* line;
        const char* next;
        std::vector<std::string> fileWords;
        Action action;
        const char* rule;
        bool sure;
    } cases[] = {
        {"no evidence", "a gum-", "arabic", {}, Action::Keep, "pattern", false},
        {"a break the patterns allow", "a con-", "tent", {}, Action::Join, "default", true},
        {"a host's name", "<https://www.gum-", "arabic.org>", {}, Action::Keep, "pattern", false},
        {"two known halves", "the bake-", "meats", {}, Action::Keep, "pattern", true},
        {"the dictionary's joined word", "a lamp-", "post", {}, Action::Join, "dictionary", false},
        {"a sure count",
         "a gum-",
         "arabic",
         {"gumarabic", "gumarabic"},
         Action::Join,
         "document",
         true},
        {"the word list", "a socio-", "economic", {}, Action::Keep, "list", true},
        {"two letters after the break", "a break-", "up", {}, Action::Join, "default", true},
        {"a piece of one letter", "Food-a-", "holics", {}, Action::Keep, "letter", true},
    };
    HyphenDecider decider(list, folder, &dictionary);
    decider.UsePatterns(patterns);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HyphenDecision decision =
            decider.Decide(HyphenSite::Of(c.line, c.next), Counts(c.fileWords));
        EXPECT_EQ(HyphenDecision::ActionName(decision.action),
                  HyphenDecision::ActionName(c.action));
        EXPECT_EQ(decision.rule, c.rule);
        EXPECT_EQ(decision.sure, c.sure);
    }
}

TEST(HyphenDecider, AsTheFilterOnlyTheListKeeps) {
    ExceptionWordSet list;
    list.Add("socio-");
    const HyphenDecider decider(list);
    const WordCounts words = Counts({"well-known"});
    const struct {
        const char* line;
        Action action;
        const char* rule;
    } cases[] = {
        {"a socio-", Action::Keep, "list"},
        {"a well-", Action::Join, "filter"},
        {"x -", Action::Join, "filter"},
        {"dash--", Action::Dash, "dash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const HyphenDecision decision = decider.Decide(HyphenSite::Of(c.line, "known"), words);
        EXPECT_EQ(decision.action, c.action);
        EXPECT_EQ(decision.rule, c.rule);
    }
    EXPECT_FALSE(decider.MovesIndentedWords());
}

}  // namespace
