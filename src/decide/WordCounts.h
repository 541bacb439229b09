#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// How often each word token occurs, letter case ignored: "Well-known" and "well-known" are
// one word.
class WordCounts {
public:
    void Add(std::string_view token, std::uint32_t times = 1);
    void Reserve(std::size_t tokens) { counts_.reserve(tokens); }
    // The count of a token; 0 for a word never seen.
    std::uint32_t Count(std::string_view token) const;
    void AddAll(const WordCounts& other);
    std::size_t Size() const { return counts_.size(); }
    // Calls `f(folded, count)` for every token, in no order.
    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& [word, count] : counts_)
            f(std::string_view(word), count);
    }

    // The token with a-z for A-Z, as the counts keep it.
    static std::string Folded(std::string_view token);

private:
    // Calls `f` with the folded token and returns what it returns.
    template <typename F>
    static auto WithFolded(std::string_view token, F&& f);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> counts_;
};
