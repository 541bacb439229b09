#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "decide/HyphenDecision.h"

class CommonWords;
class ExceptionWordSet;
class HyphenPatterns;
class SpellDictionary;
class WordCounts;
struct HyphenSite;

// Decides each line-end hyphen. As the line filter: a listed word keeps its hyphen, every
// other hyphen goes. By vocabulary, in this order: a name of capitals and underscores, or a
// function named with its manual section 2 or 3, which holds no hyphen; the file's own words (the
// form "left-right" found elsewhere keeps, "leftright" joins, the more likely at this line end
// wins, see SplitEvidence); the folder's words; the folder's forms without a final "s", or with
// one; a right piece that the folder writes as a compound's last half; the word list, where those
// leave the choice open; a joined word of the spelling dictionary; capitals run together in code; a
// left half that the folder writes as a compound's first half; two halves the dictionary knows;
// then rules of English spelling. A corpus's counts (UseCorpus) come after the word list. A
// compound is decided on the two pieces that meet at the break, its own hyphens staying. Evidence
// that leaves the choice open and most rules are not counted as sure; a change of letter case at
// the hyphen keeps it where neither the folder nor the dictionary knows the joined word; a break
// that the hyphenation patterns do not allow keeps the hyphen but by sure evidence. Where the
// folder hardly ever writes a word with a hyphen of its own, or in the name of a host, weak
// evidence keeps no hyphen.
class HyphenDecider {
public:
    // The line filter's own decisions, for a report of what a default run does.
    explicit HyphenDecider(const ExceptionWordSet& list);
    // Decisions by vocabulary; `dictionary` may be null.
    HyphenDecider(const ExceptionWordSet& list, const WordCounts& folder,
                  const SpellDictionary* dictionary);

    // Adds the counts of a corpus (a counts file) to the evidence of the vocabulary mode. When
    // they hold every form of the folder at least as often as the folder does, they were
    // counted over the folder's files and perhaps more: they stand for the folder, so that a
    // file decided alone with its folder's counts is decided as in its folder. Otherwise they
    // are asked where the file and the folder leave a split word open, before the dictionary.
    void UseCorpus(const WordCounts& corpus);
    // Adds the hyphenation patterns of the text's language: a typesetter breaks a word only
    // where they allow, so a hyphen elsewhere is the word's own (see ByPatterns).
    void UsePatterns(const HyphenPatterns& patterns) { patterns_ = &patterns; }
    // Adds the words of everyday English: a joined word of two words that the dictionary knows
    // and these lack is a rare compound, whose join by the dictionary is left open.
    void UseCommonWords(const CommonWords& words) { common_ = &words; }

    HyphenDecision Decide(const HyphenSite& site, const WordCounts& fileWords) const;

    // Whether a joined word takes the continuation's first word across its leading blanks,
    // where the line filter would close the line at the first blank.
    bool MovesIndentedWords() const { return folder_ != nullptr; }

private:
    // `listed`: the word list holds the line's last word.
    HyphenDecision ByVocabulary(const HyphenSite& site, const WordCounts& fileWords,
                                bool listed) const;
    // The file's and the folder's counts; no rule when neither decides.
    HyphenDecision ByEvidence(const HyphenSite& site, const WordCounts& fileWords) const;
    // A left half that the folder writes as the first half of compounds ("dpkg-" of
    // "dpkg-query"), before a word: a compound broken at its hyphen. No rule otherwise.
    HyphenDecision ByFirstHalf(const HyphenSite& site) const;
    // Before a final "s": the folder's forms without it, "keygrip" of "key-" / "grips"; else
    // its forms with one, "namespaces" of "name-" / "space". No rule where they are as many.
    HyphenDecision ByNumber(const HyphenSite& site) const;
    // A right piece that the folder writes as the last half of compounds ("-room" of
    // "drawing-room"), after a word: a compound broken at its hyphen, even where the dictionary
    // knows the word joined ("tea-" / "room"). No rule otherwise.
    HyphenDecision ByLastHalf(const HyphenSite& site) const;
    // Two halves that the spelling dictionary knows as words; no rule when it does not.
    HyphenDecision ByDictionary(const HyphenSite& site) const;
    // Whether the folder writes a plain left half of three letters or more as a compound's
    // first half ("pre-" of "pre-built"), or the right piece as a last half ("-post").
    bool HalvesOfFolderCompounds(const HyphenSite& site) const;
    // Whether the pieces at the break are two words of three letters or more whose joined word
    // no list of everyday words holds ("good-" / "hearted", "sword-" / "fish").
    bool JoinsARareCompound(const HyphenSite& site) const;
    // The corpus's counts where the file's and the folder's decide nothing; no rule otherwise.
    HyphenDecision ByCorpus(const HyphenSite& site) const;
    // The count of a form in the folder, else in the corpus.
    std::uint32_t Count(const std::string& form) const;
    // Whether the folder, the corpus or the dictionary knows the word joined.
    bool KnowsJoined(const HyphenSite& site) const;
    // Whether the dictionary knows the pieces that meet at the break joined.
    bool DictionaryKnowsJoined(const HyphenSite& site) const;
    HyphenDecision ByRules(const HyphenSite& site) const;
    // `decision` as the patterns leave it: where they allow no break between the pieces that
    // meet at the line end, an open join or the default rule's keeps, an open keep is sure and
    // the dictionary's join is open; the word list's keeps and the counts' sure decisions stay.
    HyphenDecision ByPatterns(const HyphenSite& site, const HyphenDecision& decision) const;
    // Whether the patterns allow the break, or are not asked: of pieces that are not letters
    // alone, or too short to tell.
    bool PatternsAllowTheBreak(const HyphenSite& site) const;
    // A piece of three letters or more that the dictionary knows or the folder (or the corpus)
    // writes alone.
    bool IsWordOfItsOwn(std::string_view piece) const;
    // A piece unknown to the dictionary that the folder writes often as a word of its own.
    bool IsFolderTerm(std::string_view piece) const;

    const ExceptionWordSet& list_;
    const WordCounts* folder_ = nullptr;
    const WordCounts* corpus_ = nullptr;
    const SpellDictionary* dictionary_ = nullptr;
    const HyphenPatterns* patterns_ = nullptr;
    const CommonWords* common_ = nullptr;
    // The folder (and the corpus) write words with a hyphen of their own hardly ever.
    bool writesNoHyphens_ = false;
};
