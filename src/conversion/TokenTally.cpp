/*
 * Counts folded tokens in an open-addressing table with linear probing. An entry holds its token's
 * hash and the offset and length of its key in one shared byte arena, so growing the table leaves
 * the key bytes where they are. Adding probes from the hash's slot to a match or the first empty
 * entry, and lookups follow the same path. No entry is ever removed, so an empty one proves a
 * token absent.
 */
#include "conversion/TokenTally.h"

#include <cstring>

namespace {

// Must be a power of two: probing uses size - 1 as a bit mask, and doubling keeps it one.
constexpr std::size_t kInitialSize = 1 << 12;

}  // namespace

TokenTally::TokenTally() : entries_(kInitialSize) {}

std::uint64_t TokenTally::Hash(std::string_view token) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : token)
        hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 0x100000001b3;
    return hash | 1;  // never 0, which marks an empty entry
}

void TokenTally::Add(std::string_view token, std::uint32_t file) {
    const std::uint64_t hash = Hash(token);
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Entry& entry = entries_[i];
        if (entry.hash == 0) {
            entry.hash = hash;
            entry.key = static_cast<std::uint32_t>(keys_.size());
            entry.length = static_cast<std::uint32_t>(token.size());
            for (const char c : token)
                keys_.push_back(Fold(c));
            entry.count = 1;
            entry.file = file;
            entry.fileCount = 1;
            // Keeps at least half the entries empty, so that every probe loop ends. With 4096
            // entries, the 2049th distinct token triggers growth. `entry` dangles afterwards.
            if (++used_ * 2 > entries_.size())
                Grow();
            return;
        }
        if (entry.hash != hash || entry.length != token.size())
            continue;
        const char* key = keys_.data() + entry.key;
        bool same = true;
        for (std::size_t k = 0; k < token.size() && same; ++k)
            same = key[k] == Fold(token[k]);
        if (!same)
            continue;
        ++entry.count;
        // A token seen twice in file 3 and then once in file 4 ends with count 3 and fileCount 1;
        // file 3's share is no longer available.
        if (entry.file != file) {
            entry.file = file;
            entry.fileCount = 0;
        }
        ++entry.fileCount;
        return;
    }
}

// `folded` must already be lower case, as its bytes are compared with the folded keys directly.
const TokenTally::Entry* TokenTally::Find(std::string_view folded, std::uint64_t hash) const {
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& entry = entries_[i];
        if (entry.hash == 0)
            return nullptr;
        if (entry.hash == hash && entry.length == folded.size() &&
            std::memcmp(keys_.data() + entry.key, folded.data(), folded.size()) == 0)
            return &entry;
    }
}

std::uint32_t TokenTally::FileCount(std::string_view folded, std::uint32_t file) const {
    const Entry* entry = Find(folded, Hash(folded));
    return entry != nullptr && entry->file == file ? entry->fileCount : 0;
}

void TokenTally::Grow() {
    std::vector<Entry> old(entries_.size() * 2);
    old.swap(entries_);
    const std::size_t mask = entries_.size() - 1;
    for (const Entry& entry : old) {
        if (entry.hash == 0)
            continue;
        // Stored keys are distinct, so the first empty slot will do without comparing text.
        std::size_t i = entry.hash & mask;
        while (entries_[i].hash != 0)
            i = (i + 1) & mask;
        entries_[i] = entry;
    }
}
