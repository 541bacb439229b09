#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// Finds, in order, the places in a span of bytes where an LF or a NUL stands, or where two
// spaces in a row begin. It looks at 64 bytes at a time and remembers what it saw, which costs far
// less than a search from the start of every line when lines are short.
class ByteScanner {
public:
    enum class Target { LineFeedOrNul, SpacePair };
    // Bytes looked at a time.
    static constexpr std::ptrdiff_t kBlock = 64;

    ByteScanner(const char* begin, const char* end, Target target);

    // The first place at or after `from`, or the span's end. `from` never goes back from one
    // call to the next (it may stay before the place that the last call gave).
    // Inline for the common case, a place in the block already looked at.
    const char* Next(const char* from) {
        const std::ptrdiff_t offset = from - block_;
        if (offset >= 0 && offset < kBlock) {
            if (const std::uint64_t left = places_ & (~std::uint64_t{0} << offset))
                return block_ + std::countr_zero(left);
        }
        return NextBlocks(from);
    }

private:
    // Next, when the place lies beyond the block looked at last.
    const char* NextBlocks(const char* from);
    // The places in the 64 bytes from `block` (fewer at the end), one bit each.
    std::uint64_t Places(const char* block) const;

    const char* begin_;
    const char* end_;
    Target target_;
    const char* block_;
    std::uint64_t places_;
};
