/*
 * Finds the ASCII characters in host text that stand for themselves, where each component may be
 * UTF-8 or Shift-JIS on its own. NextDosSeparator decides where one component ends; DosSeparators
 * and FindDosCharacter walk a whole text by calling it again one byte past each separator found.
 * The positions they return count from the start of the whole text, not of the component.
 */
#include "platform/DosPathText.h"

#include "platform/AnsiText.h"

namespace {

// Whether the bytes, read as Shift-JIS from their start, end in the first byte of a
// double-byte character.
bool EndsInFirstByte(std::string_view text) {
    // The byte after a first byte is used up whatever its value: 0x95 0x95 gives true, then false,
    // so a backslash after that pair stands alone.
    bool inCharacter = false;
    for (const char c : text)
        inCharacter = !inCharacter && IsShiftJisLead(static_cast<unsigned char>(c));
    return inCharacter;
}

}  // namespace

bool MayBeSecondByte(std::string_view path, std::size_t from, std::size_t at) {
    return EndsInFirstByte(path.substr(from, at - from));
}

std::size_t NextDosSeparator(std::string_view path, std::size_t from) {
    for (std::size_t at = path.find('\\', from); at != std::string_view::npos;
         at = path.find('\\', at + 1)) {
        // The bytes are judged from the component's start each time, not from the last backslash.
        // In 0x95 0x5C 'a' 0x5C the backslash at 1 follows a lone 0x95 and is passed over; the one
        // at 3 follows a complete character and is returned.
        const std::string_view before = path.substr(from, at - from);
        if (IsUtf8(before) || !EndsInFirstByte(before))
            return at;
    }
    return std::string_view::npos;
}

std::vector<std::size_t> DosSeparators(std::string_view path) {
    std::vector<std::size_t> separators;
    for (std::size_t at = NextDosSeparator(path, 0); at != std::string_view::npos;
         at = NextDosSeparator(path, at + 1))
        separators.push_back(at);
    return separators;
}

bool HoldsBackslash(std::string_view name) {
    if (IsUtf8(name))
        return name.find('\\') != std::string_view::npos;
    return FindDosCharacter(name, '\\') != std::string_view::npos;
}

std::size_t FindDosCharacter(std::string_view text, char c, std::size_t from) {
    // Reading starts at 0 even for a larger `from`, which may itself fall on a second byte.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = NextDosSeparator(text, start);
        const std::string_view component = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const bool shiftJis = !IsUtf8(component);
        for (std::size_t i = 0; i < component.size(); ++i) {
            if (start + i >= from && component[i] == c)
                return start + i;
            if (shiftJis && IsShiftJisLead(static_cast<unsigned char>(component[i])))
                ++i;
        }
        if (end == std::string_view::npos)
            return std::string_view::npos;
        // The separator lies outside the component just searched, so it is tested here.
        if (c == '\\' && end >= from)
            return end;
        start = end + 1;
    }
}
