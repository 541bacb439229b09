#include "conversion/BlockTokens.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::uint64_t kHigh = 0x8080808080808080;

struct Classes {
    std::uint64_t letters = 0;  // a bit a byte, the first byte in bit 0
    std::uint64_t hyphens = 0;
};

#if defined(__SSE2__)

// The 64 bytes at `block`, known to be ASCII, 16 at a time.
Classes ClassesOf(const char* block) {
    Classes classes;
    for (unsigned k = 0; k < 64; k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + k));
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)),
                                             _mm_cmplt_epi8(folded, _mm_set1_epi8('z' + 1)));
        const __m128i hyphen = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'));
        classes.letters |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(letter))}
                           << k;
        classes.hyphens |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hyphen))}
                           << k;
    }
    return classes;
}

#else

constexpr std::uint64_t kEach = 0x0101010101010101;

// Bit k of the result is the high bit of byte k of `flags`, whose other bits are 0.
std::uint64_t Gather(std::uint64_t flags) {
    return ((flags >> 7) * 0x0102040810204080) >> 56;
}

// The 64 bytes at `block`, 8 at a time in a word. As the text's bytes are ASCII, `| 0x20`
// folds its letters and no sum carries into the next byte; a byte past the text's end may
// carry, but only into the bytes after it, whose bits are cleared too.
Classes ClassesOf(const char* block) {
    Classes classes;
    for (unsigned k = 0; k < 64; k += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, block + k, 8);
        if constexpr (std::endian::native == std::endian::big) {
            std::uint64_t swapped = 0;
            for (int i = 0; i < 8; ++i, word >>= 8)
                swapped = swapped << 8 | (word & 0xff);
            word = swapped;
        }
        const std::uint64_t folded = word | 0x20 * kEach;
        const std::uint64_t fromA = folded + (0x80 - 'a') * kEach;
        const std::uint64_t pastZ = folded + (0x80 - 'z' - 1) * kEach;
        const std::uint64_t other = word ^ '-' * kEach;
        const std::uint64_t hyphen = ~(((other & ~kHigh) + ~kHigh) | other | ~kHigh);
        classes.letters |= Gather(fromA & ~pastZ & kHigh) << k;
        classes.hyphens |= Gather(hyphen) << k;
    }
    return classes;
}

#endif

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
    // The bits of the bytes read past the text's end are cleared.
    const std::size_t count = std::min<std::size_t>(64, size - at);
    const char* block = text + at;
    char copy[64] = {};
    if (readable - block < 64) {
        std::memcpy(copy, block, count);
        block = copy;
    }
    Classes classes = ClassesOf(block);
    if (count < 64) {
        const std::uint64_t inside = (std::uint64_t{1} << count) - 1;
        classes.letters &= inside;
        classes.hyphens &= inside;
    }
    const std::uint64_t letters = classes.letters;
    const std::uint64_t after = at + 64 < size && LineWords::IsLetter(text[at + 64]) ? 1 : 0;
    const std::uint64_t joining =
        classes.hyphens & (letters << 1 | before) & (letters >> 1 | after << 63);
    before = letters >> 63;
    return letters | joining;
}
