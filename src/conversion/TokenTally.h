#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Counts of word tokens, letter case ignored, made for counting a great many of them fast: an
// open-addressing table whose keys lie in one arena. Each count also knows how often the token
// was seen in the file last counted into it, so that a file's counts need no table of their own.
class TokenTally {
public:
    TokenTally();

    // Counts one token (letters and hyphens) seen in file number `file`.
    void Add(std::string_view token, std::uint32_t file);
    // The count of a folded token in file number `file`: 0 unless that file was the last that
    // counted it.
    std::uint32_t FileCount(std::string_view folded, std::uint32_t file) const;

    // Calls `f(folded, count)` for every token.
    template <typename F>
    void ForEach(F&& f) const {
        for (const Entry& entry : entries_)
            if (entry.count != 0)
                f(std::string_view(keys_.data() + entry.key, entry.length), entry.count);
    }

private:
    struct Entry {
        std::uint64_t hash = 0;
        std::uint32_t key = 0;
        std::uint32_t length = 0;
        std::uint32_t count = 0;
        std::uint32_t file = 0;
        std::uint32_t fileCount = 0;
    };

    // Tokens hold only letters and hyphens, which `| 0x20` folds to lower case and leaves alone.
    static char Fold(char c) { return static_cast<char>(c | 0x20); }
    static std::uint64_t Hash(std::string_view token);
    const Entry* Find(std::string_view folded, std::uint64_t hash) const;
    void Grow();

    std::vector<Entry> entries_;
    std::vector<char> keys_;
    std::size_t used_ = 0;
};
