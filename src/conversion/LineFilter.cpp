#include "conversion/LineFilter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "conversion/ExceptionWordSet.h"

namespace {

constexpr char kLineEnd = '\n';
constexpr char kSpace = ' ';
constexpr char kHyphen = '-';

// Tab, line feed, vertical tab, form feed, carriage return and space: the ASCII blanks. No byte
// of 0x80 or above is one, so neither byte of a double-byte character is ever taken for a blank.
constexpr bool IsBlank(char c) {
    return c == kSpace || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

constexpr bool IsLowercase(char c) {
    return static_cast<unsigned char>(c - 'a') <= 'z' - 'a';
}

std::size_t SkipBlanks(const char* line) {
    std::size_t n = 0;
    while (IsBlank(line[n])) {
        ++n;
    }
    return n;
}

// Of the eight byte pairs that begin at text[0] to text[7], the first that is two spaces: its
// offset, or 8 when none is.
std::size_t FirstSpacePairOfEight(const char* text) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    constexpr std::uint64_t kSpaces = 0x2020202020202020;
    std::uint64_t here;
    std::uint64_t next;
    std::memcpy(&here, text, 8);
    std::memcpy(&next, text + 1, 8);
    // A zero byte where a byte and the one after it are both spaces; `found` has the high bit
    // of each such byte set, and no other bit.
    const std::uint64_t pairs = (here ^ kSpaces) | (next ^ kSpaces);
    const std::uint64_t found = ~(((pairs & kLow7) + kLow7) | pairs | kLow7);
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(found)
                                                               : std::countl_zero(found);
    return static_cast<std::size_t>(bit / 8);
}

// Where the next two spaces in a row begin, from `from` on; `length` when there are none.
// Eight pairs at a time, as most lines have no such run; the last eight overlap the others.
std::size_t FindSpacePair(const char* text, std::size_t from, std::size_t length) {
    if (length < from + 9) {
        for (std::size_t i = from; i + 1 < length; ++i) {
            if (text[i] == kSpace && text[i + 1] == kSpace) {
                return i;
            }
        }
        return length;
    }
    for (std::size_t i = from; i + 9 <= length; i += 8) {
        if (const std::size_t pair = FirstSpacePairOfEight(text + i); pair < 8) {
            return i + pair;
        }
    }
    const std::size_t pair = FirstSpacePairOfEight(text + length - 9);
    return pair < 8 ? length - 9 + pair : length;
}

// The first space of the text becomes the line end that closes the joined line.
void BreakAtFirstSpace(char* text, std::size_t length) {
    if (auto* space = static_cast<char*>(std::memchr(text, kSpace, length))) {
        *space = kLineEnd;
    }
}

}  // namespace

LineFilter::LineFilter(const ConversionOptions& options, const ExceptionWordSet& words)
    : options_(options), words_(words) {
    options_.columnLimit = std::max<std::int16_t>(options_.columnLimit, 0);
}

std::size_t LineFilter::TrimTrailingBlanks(char* line, std::size_t length) {
    while (length > 1 && IsBlank(line[length - 1])) {
        line[--length] = '\0';
    }
    return length;
}

std::size_t LineFilter::CollapseSpaceRuns(char* begin, std::size_t length) {
    // Nothing moves before the first run; after each run the bytes up to the next one move up
    // in one piece. A run never follows a space, so its first space is the one kept.
    std::size_t in = FindSpacePair(begin, 0, length);
    std::size_t out = in;
    while (in < length) {
        begin[out++] = kSpace;
        while (in < length && begin[in] == kSpace) {
            ++in;
        }
        const std::size_t next = FindSpacePair(begin, in, length);
        std::memmove(begin + out, begin + in, next - in);
        out += next - in;
        in = next;
    }
    return out;
}

std::string_view LineFilter::FilterLine(char* line) {
    // One pass finds both the terminator and the line end, which a read only puts last.
    const char* stop = strchrnul(line, kLineEnd);
    std::size_t length = static_cast<std::size_t>(stop - line);
    bool innerLineEnd = false;
    if (*stop == kLineEnd) {
        innerLineEnd = stop[1] != '\0';
        length += 1 + (innerLineEnd ? std::strlen(stop + 1) : 0);
    }
    length = TrimTrailingBlanks(line, length);

    std::size_t firstNonBlank = 0;
    std::size_t textStart = 0;
    switch (options_.leadingBlankMode) {
        case LeadingBlankMode::None:
            break;
        case LeadingBlankMode::DeleteAll:
            firstNonBlank = textStart = SkipBlanks(line);
            break;
        case LeadingBlankMode::DeleteUpToColumn: {
            firstNonBlank = textStart = SkipBlanks(line);
            const auto limit = static_cast<std::size_t>(options_.columnLimit);
            if (!IsLowercase(line[firstNonBlank]) && firstNonBlank > limit) {
                textStart = firstNonBlank - limit;
            }
            break;
        }
    }

    if (options_.collapseSpaceRuns && firstNonBlank < length) {
        length = firstNonBlank + CollapseSpaceRuns(line + firstNonBlank, length - firstNonBlank);
    }

    char* const text = line + textStart;
    std::size_t textLength = length > textStart ? length - textStart : 0;
    if (innerLineEnd) {
        if (const void* lineEnd = std::memchr(text, kLineEnd, textLength)) {
            textLength = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - text);
        }
    } else if (textLength == 1 && text[0] == kLineEnd) {
        textLength = 0;  // the line end of an empty line, which trimming keeps
    }

    const bool hyphenated = textLength > 0 && text[textLength - 1] == kHyphen &&
                            (textLength == 1 || text[textLength - 2] != kHyphen);
    if (hyphenated) {
        if (words_.IsEmpty() || !words_.Contains(LastWord(text, textLength))) {
            --textLength;
        }
        if (joinPending_) {
            BreakAtFirstSpace(text, textLength);
        }
        joinPending_ = true;
        return {text, textLength};
    }

    if (joinPending_) {
        BreakAtFirstSpace(text, textLength);
        joinPending_ = false;
    }
    text[textLength] = kLineEnd;
    return {text, textLength + 1};
}

std::string_view LineFilter::LastWord(const char* text, std::size_t length) {
    std::size_t start = length;
    while (start > 0 && !IsBlank(text[start - 1])) {
        --start;
    }
    return {text + start, length - start};
}
