#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Where a typesetter may break a word: Liang's hyphenation patterns, which TeX, groff and
// libhyphen share, read from the .dic files that Debian's hyphen-* packages install.
class HyphenPatterns {
public:
    // The patterns of a libhyphen file: its first line names the character set, lines of
    // capitals set options ("LEFTHYPHENMIN 2"), "NEXTLEVEL" starts a second set, and every
    // other line is a pattern (".ad4der", "a2ch4"). Lines it cannot use are passed over.
    void Add(std::string_view fileText);

    // The patterns of a language ("en_US"): hyph_LANGUAGE.dic in `folder`, null when it is not
    // there. Throws std::system_error when it is there and cannot be read.
    static std::unique_ptr<HyphenPatterns> Of(const std::string& language,
                                              const std::string& folder = "/usr/share/hyphen/");

    // Whether one set of patterns allows a break in `word`, of letters a to z, after its first
    // `at` letters; the letter counts a set leaves at each end are not asked.
    bool AllowsBreak(std::string_view word, std::size_t at) const;

private:
    // Of each pattern its letters and dots, then its values, one more than those.
    using Set = std::unordered_map<std::string, std::string>;

    std::vector<Set> sets_;
    std::size_t longest_ = 0;
};
