/*
 * Folds and compares text byte by byte, changing only the letters a to z. IsUtf8 decides how bytes
 * are read: in a component that fails it, AnsiUpper steps over Shift-JIS pairs. CompareNoCase
 * works in place when both texts are UTF-8 and otherwise compares AnsiUpper forms; the equality
 * and ordering helpers rest on it.
 */
#include "platform/AnsiText.h"

#include <algorithm>

#include "platform/DosPathText.h"

bool IsShiftJisLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only the second byte has a narrower range after some leads: 0xE0 0x80 is refused as
        // overlong (below 0xA0), 0xED 0xA0 as a surrogate (above 0x9F).
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

char AnsiUpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string AnsiUpper(std::string_view text) {
    std::string upper(text);
    // Each component of a path is read on its own: a UTF-8 folder may hold a Shift-JIS name.
    for (std::size_t start = 0; start <= upper.size();) {
        std::size_t end = NextDosSeparator(upper, start);
        if (end == std::string::npos)
            end = upper.size();
        const bool shiftJis = !IsUtf8(std::string_view(upper).substr(start, end - start));
        for (std::size_t i = start; i < end; ++i) {
            // The second byte of a double-byte character may look like a letter: it is no
            // letter.
            if (shiftJis && IsShiftJisLead(static_cast<unsigned char>(upper[i]))) {
                ++i;
                continue;
            }
            upper[i] = AnsiUpperChar(upper[i]);
        }
        // After the last component this is size + 1, which ends the loop; an empty text gets one
        // pass that changes nothing.
        start = end + 1;
    }
    return upper;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    if (!IsUtf8(a) || !IsUtf8(b)) {
        const int order = AnsiUpper(a).compare(AnsiUpper(b));
        return (order > 0) - (order < 0);
    }
    // In UTF-8 a byte below 0x80 is a whole character, so folding byte by byte gives the order of
    // the AnsiUpper forms without building them.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(AnsiUpperChar(a[i]));
        const auto y = static_cast<unsigned char>(AnsiUpperChar(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Folding keeps the length, so texts of different sizes cannot be equal.
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
    const int order = CompareNoCase(a, b);
    // "README" and "readme" tie without case; their bytes then put README first (0x52 < 0x72), so
    // a sorted set keeps both.
    return order != 0 ? order < 0 : a < b;
}
