#include "conversion/ByteScanner.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Bit i is set where block[i] is `byte`, for the first `size` bytes.
std::uint64_t Matches(const char* block, std::ptrdiff_t size, char byte) {
#if defined(__SSE2__)
    if (size == ByteScanner::kBlock) {
        const __m128i wanted = _mm_set1_epi8(byte);
        std::uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
            const auto lane =
                static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
            bits |= static_cast<std::uint64_t>(lane) << (16 * i);
        }
        return bits;
    }
#endif
    std::uint64_t bits = 0;
    for (std::ptrdiff_t i = 0; i < size; ++i)
        bits |= static_cast<std::uint64_t>(block[i] == byte) << i;
    return bits;
}

}  // namespace

ByteScanner::ByteScanner(const char* begin, const char* end, Target target)
    : begin_(begin), end_(end), target_(target), block_(begin), places_(Places(begin)) {}

std::uint64_t ByteScanner::Places(const char* block) const {
    const std::ptrdiff_t size = std::min(kBlock, end_ - block);
    if (size <= 0)
        return 0;
    if (target_ == Target::LineFeedOrNul)
        return Matches(block, size, '\n') | Matches(block, size, '\0');
    // A space whose next byte, in this block or the first of the next, is a space too.
    const std::uint64_t spaces = Matches(block, size, ' ');
    const bool nextIsSpace = size == kBlock && block + kBlock < end_ && block[kBlock] == ' ';
    return spaces & ((spaces >> 1) | (static_cast<std::uint64_t>(nextIsSpace) << 63));
}

const char* ByteScanner::NextBlocks(const char* from) {
    // Past the last block there is nothing left to find.
    if (from >= end_ || block_ >= end_)
        return end_;
    if (from - block_ >= kBlock) {
        block_ = begin_ + (from - begin_) / kBlock * kBlock;
        places_ = Places(block_);
    }
    // A `from` before the block lies after the places already passed over.
    std::uint64_t left =
        places_ & (~std::uint64_t{0} << std::max<std::ptrdiff_t>(from - block_, 0));
    while (left == 0) {
        block_ += kBlock;
        places_ = Places(block_);  // none past the end
        if (block_ >= end_)
            return end_;
        left = places_;
    }
    return block_ + std::countr_zero(left);
}
