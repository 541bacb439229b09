#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "conversion/LineWords.h"

// The word tokens of a text as LineWords::ForEachToken finds them, found 64 bytes at a time:
// a bit a byte for the bytes of tokens, whose runs are the tokens. A scan byte by byte pays a
// mispredicted branch at the end of nearly every word; this pays far fewer.
// A text with a byte of 0x80 or above, which may be a double-byte character, is walked by
// characters as ForEachToken walks it.
class BlockTokens {
public:
    // Calls `onToken(start, length)` for every token of `text`, in order. The bytes from `text`
    // up to `readable` (at or past its end) can be read; what lies past the end counts for
    // nothing.
    template <typename OnToken>
    static void ForEach(std::string_view text, const char* readable, OnToken&& onToken) {
        if (IsAscii(text))
            ForEachAscii(text, readable, onToken);
        else
            LineWords::ForEachToken(
                text, [&](std::string_view token) { onToken(token.data(), token.size()); });
    }

    // The same for a text known to hold no byte of 0x80 or above.
    template <typename OnToken>
    static void ForEachAscii(std::string_view text, const char* readable, OnToken&& onToken) {
        const char* const data = text.data();
        const std::size_t n = text.size();
        std::uint64_t before = 0;  // whether the byte before the block is a letter
        std::size_t pending = n;   // the start of a token that goes on into the next block
        for (std::size_t at = 0; at < n; at += 64) {
            std::uint64_t rest = TokenBits(data, n, at, readable, before);
            if (pending != n) {
                // The token from the last block ends where its run from bit 0 ends.
                const int run = std::countr_one(rest);
                if (run == 64)
                    continue;
                onToken(data + pending, at + static_cast<std::size_t>(run) - pending);
                pending = n;
                rest &= ~std::uint64_t{0} << run;
            }
            while (rest != 0) {
                const int start = std::countr_zero(rest);
                const int run = std::countr_one(rest >> start);
                if (start + run == 64) {
                    pending = at + static_cast<std::size_t>(start);
                    break;
                }
                onToken(data + at + start, static_cast<std::size_t>(run));
                rest &= ~std::uint64_t{0} << (start + run);
            }
        }
        if (pending != n)
            onToken(data + pending, n - pending);
    }

    static bool IsAscii(std::string_view bytes);

private:
    // A bit for each byte of text[at, at + 64) that is part of a token: a letter, or a hyphen
    // between two letters. `before` says on entry whether text[at - 1] is a letter, and on
    // return whether the block's last byte is.
    static std::uint64_t TokenBits(const char* text, std::size_t size, std::size_t at,
                                   const char* readable, std::uint64_t& before);
};
