#include "decide/WordCounts.h"

#include <algorithm>
#include <array>
#include <cstdint>

std::string WordCounts::Folded(std::string_view token) {
    std::string folded(token);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return folded;
}

// Most tokens are short: they are folded on the stack and looked up without a new string.
template <typename F>
auto WordCounts::WithFolded(std::string_view token, F&& f) {
    std::array<char, 64> folded{};
    if (token.size() > folded.size())
        return f(std::string_view(Folded(token)));
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return f(std::string_view(folded.data(), token.size()));
}

void WordCounts::Add(std::string_view token, std::uint32_t times) {
    WithFolded(token, [&](std::string_view key) {
        // A count too large for its type stays at the largest, rather than starting over.
        if (auto found = counts_.find(key); found != counts_.end())
            found->second += std::min(times, UINT32_MAX - found->second);
        else
            counts_.emplace(std::string(key), times);
    });
}

std::uint32_t WordCounts::Count(std::string_view token) const {
    return WithFolded(token, [&](std::string_view key) {
        const auto found = counts_.find(key);
        return found == counts_.end() ? 0 : found->second;
    });
}

void WordCounts::AddAll(const WordCounts& other) {
    for (const auto& [word, count] : other.counts_)
        Add(word, count);
}
