#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Counts of word tokens, letter case ignored, made for counting a great many of them fast: an
// open-addressing table whose keys of up to 16 bytes lie in the entries themselves (longer
// ones also in one arena). Each count also knows how often the token was seen in the file last
// counted into it, so that a file's counts need no table of their own.
class TokenTally {
public:
    TokenTally();

    // Counts one token (letters and hyphens) seen in file number `file`; returns its count in
    // that file so far.
    std::uint32_t Add(std::string_view token, std::uint32_t file) {
        return Add(token, file, token.data() + token.size());
    }
    // The same, for a token whose bytes up to `readable` (at or past its end) can be read:
    // its key is taken from them in whole words, and masked.
    std::uint32_t Add(std::string_view token, std::uint32_t file, const char* readable) {
        if (token.size() > kInline)
            return AddLong(token, file);
        const Key key = KeyOf(token.data(), token.size(), readable);
        Entry& entry = entries_[ShortSlot(key)];
        if (entry.key.low != 0)
            return Seen(entry, file);
        entry = {key, 1, file, 1, 0};
        if (++used_ * 2 > entries_.size())
            Grow();
        return 1;
    }
    // How many tokens it holds.
    std::size_t Size() const { return used_; }
    // The count of a folded token in file number `file`: 0 unless that file was the last that
    // counted it.
    std::uint32_t FileCount(std::string_view folded, std::uint32_t file) const;

    // Calls `f(folded, count)` for every token.
    template <typename F>
    void ForEach(F&& f) const {
        for (const Entry& entry : entries_)
            if (entry.count != 0)
                Call(entry, entry.count, f);
    }

private:
    static constexpr std::size_t kInline = 16;

    // The first 16 bytes of a token, folded, zero past its end: a token never holds a zero
    // byte, so the key of a short token is the token. A longer token's key ends in 0x01, which
    // no token holds, so that it never equals a short one's.
    struct Key {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;  // low is 0 in an empty entry
        std::uint32_t count = 0;
        std::uint32_t file = 0;
        std::uint32_t fileCount = 0;
        std::uint32_t rest = 0;  // for a token past 16 bytes, 1 + its index in longs_
    };
    struct LongKey {
        std::uint32_t at = 0;  // in arena_
        std::uint32_t length = 0;
    };

    // The bits of a word's first `n` bytes (n <= 8) in memory order.
    static constexpr std::uint64_t FirstBytes(std::size_t n) {
        if (n >= 8)
            return ~std::uint64_t{0};
        if constexpr (std::endian::native == std::endian::little)
            return (std::uint64_t{1} << (8 * n)) - 1;
        else
            return n == 0 ? 0 : ~std::uint64_t{0} << (64 - 8 * n);
    }
    static std::uint64_t Word(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static Key KeyOf(const char* token, std::size_t length, const char* readable) {
        char copy[kInline] = {};
        const char* bytes = token;
        if (readable - token < static_cast<std::ptrdiff_t>(kInline)) {
            std::memcpy(copy, token, std::min(length, kInline));
            bytes = copy;
        }
        // Tokens hold only letters and hyphens, which `| 0x20` folds to lower case and keeps.
        constexpr std::uint64_t kFold = 0x2020202020202020;
        // For each length up to 16, the bits of the two words that a token of that length holds.
        static constexpr auto kMasks = [] {
            std::array<Key, kInline + 1> masks{};
            for (std::size_t n = 0; n < masks.size(); ++n)
                masks[n] = {FirstBytes(n), FirstBytes(n > 8 ? n - 8 : 0)};
            return masks;
        }();
        const Key& masks = kMasks[std::min(length, kInline)];
        Key key{(Word(bytes) | kFold) & masks.low, (Word(bytes + 8) | kFold) & masks.high};
        if (length > kInline)
            key.high = (key.high & FirstBytes(7)) | (~FirstBytes(7) & 0x0101010101010101);
        return key;
    }
    static std::uint64_t Hash(const Key& key) {
        return (key.low * 0x9e3779b97f4a7c15) ^ (key.high * 0xc2b2ae3d27d4eb4f);
    }
    // A folded token past 16 bytes: its key's hash with the rest of its bytes.
    static std::uint64_t LongHash(const Key& key, std::string_view folded);
    static std::uint32_t Seen(Entry& entry, std::uint32_t file) {
        ++entry.count;
        if (entry.file != file) {
            entry.file = file;
            entry.fileCount = 0;
        }
        return ++entry.fileCount;
    }

    // Where the token of 16 bytes or fewer is, or the empty entry where it goes.
    std::size_t ShortSlot(const Key& key) const {
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t i = Hash(key) >> shift_;; i = (i + 1) & mask) {
            const Entry& entry = entries_[i];
            if (entry.key.low == 0 || entry.key == key)
                return i;
        }
    }
    static std::string Folded(std::string_view token);
    // Where a folded token is, or the empty entry where it goes.
    std::size_t Slot(std::string_view folded) const;
    std::uint32_t AddLong(std::string_view token, std::uint32_t file);
    // Where the folded token past 16 bytes is, or the empty entry where it goes.
    std::size_t LongSlot(const Key& key, std::string_view folded) const;
    std::string_view Text(const Entry& entry, char (&bytes)[kInline]) const;
    template <typename F>
    void Call(const Entry& entry, std::uint32_t count, F& f) const {
        char bytes[kInline];
        f(Text(entry, bytes), count);
    }
    void Grow();

    std::vector<Entry> entries_;
    std::vector<LongKey> longs_;
    std::vector<char> arena_;
    std::size_t used_ = 0;
    unsigned shift_ = 0;  // 64 less the bits of an index
};
