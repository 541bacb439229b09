/*
 * Words are folded, hashed and probed for in a table of slots, each of which points to a length
 * and bytes in `words_`. Adding makes room before it probes, because a probe ends only at a match
 * or an empty slot. Growing moves the slots alone, and the words stay where they are.
 */
#include "decide/WordCounts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kFirstSlots = 16;
constexpr unsigned char kLongLength = 0xff;

}  // namespace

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
    // The view given to `f` lies in this buffer or in a temporary string, so `f` must not keep it;
    // `Insert` copies the bytes of a new word.
    std::array<char, 64> folded{};
    if (token.size() > folded.size())
        return f(std::string_view(Folded(token)));
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return f(std::string_view(folded.data(), token.size()));
}

std::uint64_t WordCounts::Hash(std::string_view folded) {
    return std::hash<std::string_view>{}(folded);
}

std::string_view WordCounts::Word(const Slot& slot) const {
    const char* at = words_.data() + (slot.at - 1) * kAlign;
    std::size_t length = static_cast<unsigned char>(*at++);
    if (length == kLongLength) {
        std::uint32_t longLength = 0;
        // The four length bytes follow the marker byte and so are not aligned for a direct read,
        // hence the copy.
        std::memcpy(&longLength, at, sizeof longLength);
        length = longLength;
        at += sizeof longLength;
    }
    return {at, length};
}

std::size_t WordCounts::Find(std::string_view folded, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.at == 0 || Word(slot) == folded)
            return i;
    }
}

void WordCounts::Insert(std::string_view folded, std::uint64_t hash, std::uint32_t times) {
    Grow(size_ + 1);
    Slot& slot = slots_[Find(folded, hash)];
    if (slot.at != 0) {
        // A count too large for its type stays at the largest, rather than starting over.
        slot.count += std::min(times, UINT32_MAX - slot.count);
        return;
    }
    // Padding comes before the place is taken: with 6 bytes in use the block grows to 8, `at`
    // becomes 3, and `Word` finds the length at (3 - 1) * 4 = 8.
    words_.resize((words_.size() + kAlign - 1) / kAlign * kAlign);
    const std::size_t at = words_.size() / kAlign + 1;
    // Checked before the slot is written, so that on a throw the slot is still empty and the size
    // unchanged.
    if (at > UINT32_MAX)
        throw std::length_error("more words than the counts can hold");
    slot = {static_cast<std::uint32_t>(at), times};
    // Lengths up to 254 fit in the single byte; 255 is the marker itself, so a word of that length
    // already takes the long form.
    if (folded.size() < kLongLength) {
        words_.push_back(static_cast<char>(folded.size()));
    } else {
        const auto length = static_cast<std::uint32_t>(folded.size());
        words_.push_back(static_cast<char>(kLongLength));
        words_.insert(words_.end(), reinterpret_cast<const char*>(&length),
                      reinterpret_cast<const char*>(&length) + sizeof length);
    }
    words_.insert(words_.end(), folded.begin(), folded.end());
    ++size_;
}

void WordCounts::Grow(std::size_t words) {
    std::size_t size = slots_.empty() ? kFirstSlots : slots_.size();
    // Keeps at least half of the slots empty: 8 words fit in 16 slots, while a ninth makes it 32.
    // A smaller request than the present size changes nothing.
    while (words * 2 > size)
        size *= 2;
    if (size == slots_.size())
        return;
    std::vector<Slot> old(size);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.at == 0)
            continue;
        // Slots don't keep their hash, so it is worked out again from the stored word.
        std::size_t i = Hash(Word(slot)) & mask;
        while (slots_[i].at != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void WordCounts::Add(std::string_view token, std::uint32_t times) {
    WithFolded(token, [&](std::string_view key) { Insert(key, Hash(key), times); });
}

std::uint32_t WordCounts::Count(std::string_view token) const {
    // Before anything is added there may be no slots at all, and `Find` would then index an empty
    // table.
    if (size_ == 0)
        return 0;
    return WithFolded(token,
                      [&](std::string_view key) { return slots_[Find(key, Hash(key))].count; });
}

void WordCounts::AddAll(const WordCounts& other) {
    // The other table's words are folded already, so they go straight to `Insert`.
    for (const Slot& slot : other.slots_)
        if (slot.at != 0)
            Insert(other.Word(slot), Hash(other.Word(slot)), slot.count);
}
