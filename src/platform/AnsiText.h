#pragma once

#include <string>
#include <string_view>

// The platform's ANSI text helpers. Only the single-byte letters a to z and A to Z have a
// case; every other byte, double-byte characters included, is left alone. Host names are
// UTF-8, whose multi-byte characters hold no byte below 0x80; a text that is not valid UTF-8
// is read as Shift-JIS, whose double-byte characters may end in a byte that looks like a
// letter (the "e" of 0x83 0x65, テ), and that byte keeps its case. AnsiUpper reads each
// component of a DOS path on its own (DosPathText).

std::string AnsiUpper(std::string_view text);
// Whether the bytes form well-formed UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);
// Whether a byte is the first of a Shift-JIS double-byte character.
bool IsShiftJisLead(unsigned char c);
char AnsiUpperChar(char c);

// Comparison ignoring the case of a-z: <0, 0 or >0. Texts compare as their AnsiUpper forms,
// byte by byte as unsigned values, so "_" (0x5F) sorts after every letter.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Strict weak order for sorted lists that ignore case (ties broken by bytes, so the order of
// names differing only in case is stable).
struct LessNoCase {
    bool operator()(std::string_view a, std::string_view b) const;
};
