#include "conversion/TokenTally.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kInitialSize = 1 << 12;

}  // namespace

TokenTally::TokenTally() : entries_(kInitialSize) {}

std::uint64_t TokenTally::Hash(std::string_view token) {
    std::uint64_t hash = 0xcbf29ce484222325 ^ token.size();
    for (std::size_t i = 0; i < token.size(); i += 8)
        hash = (hash ^ FoldedWord(token, i)) * 0x9e3779b97f4a7c15;
    return (hash ^ (hash >> 29)) | 1;  // never 0, which marks an empty entry
}

std::uint64_t TokenTally::FoldedWord(std::string_view text, std::size_t at) {
    const char* const bytes = text.data() + at;
    const std::size_t size = text.size() - at;
    std::uint64_t word = 0;
    if (size >= 8) {
        std::memcpy(&word, bytes, 8);
    } else if (size >= 4) {
        // Two loads of four that overlap in the middle, where their bytes agree.
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::memcpy(&low, bytes, 4);
        std::memcpy(&high, bytes + size - 4, 4);
        word = low | (std::uint64_t{high} << (8 * (size - 4)));
    } else if (size > 0) {
        const auto byte = [&](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
        };
        word = byte(0) | byte(size / 2) | byte(size - 1);
    }
    return word | 0x2020202020202020;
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
            if (++used_ * 2 > entries_.size())
                Grow();
            return;
        }
        if (entry.hash != hash || entry.length != token.size())
            continue;
        const std::string_view key(keys_.data() + entry.key, entry.length);
        bool same = true;
        for (std::size_t k = 0; k < token.size() && same; k += 8)
            same = FoldedWord(key, k) == FoldedWord(token, k);
        if (!same)
            continue;
        ++entry.count;
        if (entry.file != file) {
            entry.file = file;
            entry.fileCount = 0;
        }
        ++entry.fileCount;
        return;
    }
}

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
        std::size_t i = entry.hash & mask;
        while (entries_[i].hash != 0)
            i = (i + 1) & mask;
        entries_[i] = entry;
    }
}
