#include "conversion/BlockTokens.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint64_t kEach = 0x0101010101010101;
constexpr std::uint64_t kHigh = 0x8080808080808080;

// The `count` bytes at `bytes` (8 of them at most), the first in the low byte, zero past them.
std::uint64_t Bytes(const char* bytes, std::size_t count, const char* readable) {
    std::uint64_t word = 0;
    if (readable - bytes >= 8) {
        std::memcpy(&word, bytes, 8);
    } else {
        char copy[8] = {};
        std::memcpy(copy, bytes, std::min<std::size_t>(count, 8));
        std::memcpy(&word, copy, 8);
    }
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, word >>= 8)
            swapped = swapped << 8 | (word & 0xff);
        word = swapped;
    }
    return count >= 8 ? word : word & ((std::uint64_t{1} << (8 * count)) - 1);
}

// Bit k of the result is the high bit of byte k of `flags`, whose other bits are 0.
std::uint64_t Gather(std::uint64_t flags) {
    return ((flags >> 7) * 0x0102040810204080) >> 56;
}

}  // namespace

bool BlockTokens::IsAscii(std::string_view bytes) {
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        any |= word;
    }
    for (; i < bytes.size(); ++i)
        any |= static_cast<unsigned char>(bytes[i]);
    return (any & kHigh) == 0;
}

std::uint64_t BlockTokens::TokenBits(const char* text, std::size_t size, std::size_t at,
                                     const char* readable, std::uint64_t& before) {
    std::uint64_t letters = 0;
    std::uint64_t hyphens = 0;
    for (unsigned k = 0; k < 64 && at + k < size; k += 8) {
        const std::uint64_t word = Bytes(text + at + k, size - at - k, readable);
        // ASCII alone: `| 0x20` folds letters, and no sum carries into the next byte.
        const std::uint64_t folded = word | 0x20 * kEach;
        const std::uint64_t fromA = folded + (0x80 - 'a') * kEach;
        const std::uint64_t pastZ = folded + (0x80 - 'z' - 1) * kEach;
        const std::uint64_t letter = fromA & ~pastZ & kHigh;
        const std::uint64_t other = word ^ '-' * kEach;
        const std::uint64_t hyphen = ~(((other & ~kHigh) + ~kHigh) | other | ~kHigh);
        letters |= Gather(letter) << k;
        hyphens |= Gather(hyphen) << k;
    }
    const std::uint64_t after = at + 64 < size && LineWords::IsLetter(text[at + 64]) ? 1 : 0;
    const std::uint64_t joining = hyphens & (letters << 1 | before) & (letters >> 1 | after << 63);
    before = letters >> 63;
    return letters | joining;
}
