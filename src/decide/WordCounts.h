#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How often each word token occurs, letter case ignored: "Well-known" and "well-known" are
// one word. A run keeps the counts of the folder and of each file's split words, millions of
// them in a large folder: the words lie one after another in one block, and the table holds
// only their places and counts.
class WordCounts {
public:
    void Add(std::string_view token, std::uint32_t times = 1);
    // The count of a token; 0 for a word never seen.
    std::uint32_t Count(std::string_view token) const;
    void AddAll(const WordCounts& other);
    std::size_t Size() const { return size_; }
    // Makes room for that many words in all, so that adding them needs no larger table.
    void Reserve(std::size_t words) { Grow(words); }
    // Calls `f(folded, count)` for every token, in no order.
    template <typename F>
    void ForEach(F&& f) const {
        for (const Slot& slot : slots_)
            if (slot.at != 0)
                f(Word(slot), slot.count);
    }

    // The token with a-z for A-Z, as the counts keep it.
    static std::string Folded(std::string_view token);

private:
    // Calls `f` with the folded token and returns what it returns.
    template <typename F>
    static auto WithFolded(std::string_view token, F&& f);

    // Words start at multiples of four bytes, so that a slot's 32 bits reach 16 GiB of them.
    static constexpr std::size_t kAlign = 4;
    struct Slot {
        std::uint32_t at = 0;  // 1 + where the word's length starts in words_, over kAlign
        std::uint32_t count = 0;
    };
    static std::uint64_t Hash(std::string_view folded);
    std::string_view Word(const Slot& slot) const;
    // Where the folded word is, or the empty slot where it goes.
    std::size_t Find(std::string_view folded, std::uint64_t hash) const;
    void Insert(std::string_view folded, std::uint64_t hash, std::uint32_t times);
    // Makes room for `words` in all.
    void Grow(std::size_t words);

    std::vector<Slot> slots_;  // a power of two of them, at most half in use
    std::vector<char> words_;  // each word's length (one byte, or 0xff and four) and bytes
    std::size_t size_ = 0;
};
