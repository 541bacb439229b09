/*
 * Tokens are folded into two-word keys and found by linear probing from the top bits of a
 * multiplicative hash. Adding a token past 16 bytes stores its text in the arena and links it to
 * its entry through `longs_`, and reading goes back along that path. The table doubles once more
 * than half full, so a probe can count on meeting an empty entry.
 */
#include "decide/TokenTally.h"

#include <string>

namespace {

constexpr unsigned kInitialBits = 8;

}  // namespace

TokenTally::TokenTally() : entries_(std::size_t{1} << kInitialBits), shift_(64 - kInitialBits) {}

// The loop starts at byte 16 and pads the last word with zeros: a token of 20 bytes adds one word
// of four bytes and four zeros.
std::uint64_t TokenTally::LongHash(const Key& key, std::string_view folded) {
    std::uint64_t hash = Hash(key);
    for (std::size_t i = kInline; i < folded.size(); i += 8) {
        char bytes[8] = {};
        std::memcpy(bytes, folded.data() + i, std::min<std::size_t>(8, folded.size() - i));
        hash = (hash ^ Word(bytes)) * 0x9e3779b97f4a7c15;
    }
    return hash;
}

// A short token's view points into the caller's `bytes`, a longer one's into `arena_`, so neither
// may outlive its buffer.
std::string_view TokenTally::Text(const Entry& entry, char (&bytes)[kInline]) const {
    if (entry.rest != 0) {
        const LongKey& key = longs_[entry.rest - 1];
        return {arena_.data() + key.at, key.length};
    }
    std::memcpy(bytes, &entry.key.low, 8);
    std::memcpy(bytes + 8, &entry.key.high, 8);
    return {bytes, static_cast<std::size_t>(std::find(bytes, bytes + kInline, '\0') - bytes)};
}

std::size_t TokenTally::LongSlot(const Key& key, std::string_view folded) const {
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = LongHash(key, folded) >> shift_;; i = (i + 1) & mask) {
        const Entry& entry = entries_[i];
        if (entry.key.low == 0)
            return i;
        // Equal keys imply that this entry is long too, so `rest - 1` is a valid index. Byte 15 is
        // in neither key nor hash, so only the comparison separates tokens that differ just there.
        if (entry.key == key) {
            const LongKey& stored = longs_[entry.rest - 1];
            if (stored.length == folded.size() &&
                std::memcmp(arena_.data() + stored.at, folded.data(), folded.size()) == 0)
                return i;
        }
    }
}

std::string TokenTally::Folded(std::string_view token) {
    std::string folded(token);
    for (char& c : folded)
        c = static_cast<char>(c | 0x20);
    return folded;
}

std::size_t TokenTally::Slot(std::string_view folded) const {
    const Key key = KeyOf(folded.data(), folded.size(), folded.data() + folded.size());
    return folded.size() > kInline ? LongSlot(key, folded) : ShortSlot(key);
}

// Past 16 bytes the key is not the whole token: the token is also compared in the arena.
std::uint32_t TokenTally::AddLong(std::string_view token, std::uint32_t file) {
    const std::string folded = Folded(token);
    Entry& entry = entries_[Slot(folded)];
    if (entry.key.low != 0)
        return Seen(entry, file);
    longs_.push_back(
        {static_cast<std::uint32_t>(arena_.size()), static_cast<std::uint32_t>(folded.size())});
    arena_.insert(arena_.end(), folded.begin(), folded.end());
    // `longs_` already holds the new record, so its size is the index plus one: the first long
    // token gets 1, leaving 0 for short ones.
    entry = {KeyOf(folded.data(), folded.size(), folded.data() + folded.size()), 1, file, 1,
             static_cast<std::uint32_t>(longs_.size())};
    if (++used_ * 2 > entries_.size())
        Grow();
    return 1;
}

std::uint32_t TokenTally::FileCount(std::string_view folded, std::uint32_t file) const {
    const Entry& entry = entries_[Slot(folded)];
    return entry.key.low != 0 && entry.file == file ? entry.fileCount : 0;
}

void TokenTally::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    // One more index bit is used: going from 256 to 512 entries takes the shift from 56 to 55.
    --shift_;
    const std::size_t mask = entries_.size() - 1;
    for (const Entry& entry : old) {
        if (entry.key.low == 0)
            continue;
        char bytes[kInline];
        std::size_t i =
            (entry.rest != 0 ? LongHash(entry.key, Text(entry, bytes)) : Hash(entry.key)) >> shift_;
        // The old entries are distinct, so the first empty place will do without comparing keys.
        while (entries_[i].key.low != 0)
            i = (i + 1) & mask;
        entries_[i] = entry;
    }
}
