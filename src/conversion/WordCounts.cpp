/*
 * Keeps a count for each word under its lower-case form, so lookups and additions ignore the case
 * of ASCII letters. Additions and lookups both fold the token first, and merging adds another
 * object's folded keys as they are.
 */
#include "conversion/WordCounts.h"

#include <array>

// Bytes outside A to Z stay unchanged, whatever the locale.
std::string WordCounts::Folded(std::string_view token) {
    std::string folded(token);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return folded;
}

void WordCounts::Add(std::string_view token, std::uint32_t times) {
    // Most tokens are short: fold them on the stack and look them up without a new string.
    std::array<char, 64> folded{};
    // A token of exactly 64 bytes still fits the array; from 65 on it takes the allocating path.
    if (token.size() > folded.size()) {
        counts_[Folded(token)] += times;
        return;
    }
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    const std::string_view key(folded.data(), token.size());
    if (auto found = counts_.find(key); found != counts_.end())
        found->second += times;
    else
        counts_.emplace(std::string(key), times);
}

std::uint32_t WordCounts::Count(std::string_view token) const {
    const auto found = counts_.find(Folded(token));
    return found == counts_.end() ? 0 : found->second;
}

void WordCounts::AddAll(const WordCounts& other) {
    for (const auto& [word, count] : other.counts_)
        counts_[word] += count;
}
