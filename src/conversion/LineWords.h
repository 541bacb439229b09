#pragma once

#include <cstddef>
#include <string_view>

#include "platform/AnsiText.h"

// The words of one line as the hyphen decisions see them. A word token is a run of ASCII
// letters, with single hyphens inside it ("well-known", "state-of-the-art"). The scan walks
// the line by characters: a text of well-formed UTF-8 (as OCR writes its quotes, "‘time")
// byte by byte, as no byte of its multi-byte characters is below 0x80; any other text as
// Shift-JIS, whose double-byte character is skipped whole, so that its second byte is never
// taken for a letter. No byte of 0x80 or above is one.
class LineWords {
public:
    // Where a line ends as the line filter sees it: the bytes before the first NUL or line
    // end, less trailing blanks.
    static std::string_view Content(const char* line);

    static bool IsLetter(char c) { return static_cast<unsigned char>((c | 0x20) - 'a') < 26; }
    // The line filter's blanks: tab, line feed, vertical tab, form feed, carriage return, space.
    static bool IsBlank(char c) {
        return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
    }

    // Calls `onToken(token)` for every word token of `text`, in order.
    template <typename OnToken>
    static void ForEachToken(std::string_view text, OnToken&& onToken) {
        std::size_t i = 0;
        const std::size_t n = text.size();
        const bool utf8 = IsUtf8(text);
        while (i < n) {
            if (!IsLetter(text[i])) {
                i += utf8 ? 1 : CharSize(text, i);
                continue;
            }
            const std::size_t start = i;
            for (;;) {
                while (i < n && IsLetter(text[i]))
                    ++i;
                if (i + 1 < n && text[i] == '-' && IsLetter(text[i + 1])) {
                    ++i;
                    continue;
                }
                break;
            }
            onToken(text.substr(start, i - start));
        }
    }

    // The bytes of the character at text[i]: 2 for the first byte of a Shift-JIS double-byte
    // character that has its second byte, else 1.
    static std::size_t CharSize(std::string_view text, std::size_t i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        return lead && i + 1 < text.size() ? 2 : 1;
    }

    // The first word after the leading blanks, up to the next blank.
    static std::string_view FirstWord(std::string_view text);
    // The token that starts `word`, or empty when `word` does not start with a letter.
    static std::string_view LeadingToken(std::string_view word);
    // The last word, from the byte after the last blank on.
    static std::string_view LastWord(std::string_view text);
};
