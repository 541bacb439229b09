#pragma once

#include <string_view>

// What a line's content ends in, for the hyphen decisions: the line filter's test of a
// hyphenated text, told apart by what stands before the hyphen.
struct LineEndHyphen {
    enum class Form {
        None,    // no hyphen at the end
        Hyphen,  // one hyphen right after a letter: a word split at the line end
        Dash,    // two or more hyphens
        Lone,    // one hyphen after a blank, a digit, a sign or another script, or alone
    };

    Form form = Form::None;
    // The line's last word with its hyphens: the line filter's key for the word list.
    std::string_view word;
    // For a Hyphen: the word token before the final hyphen ("state-of-the" of "(state-of-the-").
    std::string_view stem;

    // `content` as LineWords::Content gives it.
    static LineEndHyphen Of(std::string_view content);
};
