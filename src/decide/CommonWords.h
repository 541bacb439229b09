#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The words of everyday English, from the word lists that Debian's wamerican and wbritish
// install: a joined word that the spelling dictionary knows and these lack is a rare one, which
// writers hyphenate far more often than the words everyone writes closed.
class CommonWords {
public:
    // The words of a list, one a line, letter case ignored.
    void Add(std::string_view fileText);
    // Whether the lists hold a word, given folded to small letters.
    bool Knows(std::string_view folded) const;

    // The lists of the languages that have one ("en_US": american-english, "en_GB":
    // british-english) in `folder`, those that are there; null when none is. Throws
    // std::system_error when one is there and cannot be read.
    static std::unique_ptr<CommonWords> Of(const std::vector<std::string>& languages,
                                           const std::string& folder = "/usr/share/dict/");

private:
    std::unordered_set<std::string> words_;
};
