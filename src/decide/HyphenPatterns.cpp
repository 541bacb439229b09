/*
 * Reads hyphenation pattern files into sets, one for each level, and tells from them whether a
 * word may break at a given place. Add parses a text into letters and the digits between them;
 * AllowsBreak lays the matching patterns over the word, where the highest digit at a place wins
 * and an odd one allows the break. Patterns hold lower-case letters and dots alone, so a capital
 * in the word matches none.
 */
#include "decide/HyphenPatterns.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "decide/InstalledText.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsPatternLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == '.';
}

bool IsOption(std::string_view line) {
    return !line.empty() && line.front() >= 'A' && line.front() <= 'Z';
}

}  // namespace

void HyphenPatterns::Add(std::string_view fileText) {
    sets_.emplace_back();
    // The first line of the text names its character set and is skipped whatever it holds.
    bool charset = true;
    while (!fileText.empty()) {
        const std::string_view line = TakeLine(fileText);
        if (std::exchange(charset, false) || line.empty() || line.front() == '%')
            continue;
        // Tested before IsOption, which would take this line for an option and merge two levels
        // into one set.
        if (line == "NEXTLEVEL") {
            sets_.emplace_back();
            continue;
        }
        if (IsOption(line))
            continue;
        std::string letters;
        // One value more than letters: value i stands before letter i, the last after the end.
        // "a1b" gives "ab" with 0, 1, 0.
        std::string values(1, 0);
        bool usable = true;
        for (const char c : line) {
            if (IsDigit(c)) {
                values.back() = static_cast<char>(c - '0');
            } else if (IsPatternLetter(c)) {
                letters += c;
                values += '\0';
            } else {
                // Patterns of other scripts, and those that change letters ("c1k/k=,1"), are
                // no question of English words.
                usable = false;
                break;
            }
        }
        if (!usable || letters.empty())
            continue;
        longest_ = std::max(longest_, letters.size());
        sets_.back().emplace(std::move(letters), std::move(values));
    }
    sets_.erase(
        std::remove_if(sets_.begin(), sets_.end(), [](const Set& set) { return set.empty(); }),
        sets_.end());
}

std::unique_ptr<HyphenPatterns> HyphenPatterns::Of(const std::string& language,
                                                   const std::string& folder) {
    const std::optional<std::string> text = ReadInstalledText(folder + "hyph_" + language + ".dic");
    if (!text)
        return nullptr;
    auto patterns = std::make_unique<HyphenPatterns>();
    patterns->Add(*text);
    return patterns->sets_.empty() ? nullptr : std::move(patterns);
}

bool HyphenPatterns::AllowsBreak(std::string_view word, std::size_t at) const {
    if (at == 0 || at >= word.size())
        return false;
    // The dots mark the word's ends, so that a pattern such as ".ab" matches at its start only.
    const std::string dotted = "." + std::string(word) + ".";
    std::string values(dotted.size() + 1, 0);
    // Each level is weighed from zero by itself, and one that allows the break is enough; with no
    // sets the answer is false.
    return std::any_of(sets_.begin(), sets_.end(), [&](const Set& set) {
        std::fill(values.begin(), values.end(), 0);
        for (std::size_t from = 0; from < dotted.size(); ++from) {
            const std::size_t most = std::min(longest_, dotted.size() - from);
            for (std::size_t length = 1; length <= most; ++length) {
                const auto found = set.find(dotted.substr(from, length));
                if (found == set.end())
                    continue;
                for (std::size_t i = 0; i < found->second.size(); ++i)
                    values[from + i] = std::max(values[from + i], found->second[i]);
            }
        }
        // The break after `at` letters of the word sits before its letter `at`, which is
        // letter `at` + 1 of the dotted word.
        return values[at + 1] % 2 == 1;
    });
}
