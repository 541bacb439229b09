#pragma once

#include <string>
#include <string_view>

#include "conversion/LineEndHyphen.h"

// One line-end hyphen with what follows it: the continuation word is the next line's first
// word after its leading blanks.
struct HyphenSite {
    LineEndHyphen end;
    std::string_view rightWord;   // empty at the end of the file or before a blank line
    std::string_view rightToken;  // the word token that starts rightWord, if any

    // `content` and `nextContent` as LineWords::Content gives them; `nextContent` empty when
    // there is no next line.
    static HyphenSite Of(std::string_view content, std::string_view nextContent);

    // The two ways of writing the split word, folded as WordCounts keeps them: "left-right"
    // and "leftright". Empty when there is no word token on the right.
    std::string KeptForm() const;
    std::string JoinedForm() const;

    // The keys under which WordCounts keeps the line ends that split this word: here, at this
    // hyphen ("-" and the kept form), and anywhere ("--" and the joined form). No word token
    // starts with a hyphen, so they never meet one. Empty as the forms are.
    std::string SplitHereKey() const;
    std::string SplitAnywhereKey() const;
};
