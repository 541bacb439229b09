/*
 * Recognises the line-end hyphens a run accepts and strips soft hyphens inside a line. One table
 * ties each form to its name, bytes and encoding; names become a bit set, and that set selects
 * which table entries are tried against a line. The encoding picks the test that guards a match,
 * since the same bytes can be ordinary text in another encoding.
 */
#include "conversion/HyphenForms.h"

#include <stdexcept>
#include <string_view>

#include "platform/AnsiText.h"

namespace {

enum class Encoding { Ascii, Utf8, Latin1 };

struct FormSpelling {
    HyphenForm form;
    const char* name;
    std::string_view bytes;
    Encoding encoding;
};

constexpr FormSpelling kForms[] = {
    {HyphenForm::Ascii, "ascii", "-", Encoding::Ascii},
    {HyphenForm::Soft, "soft", "\xC2\xAD", Encoding::Utf8},
    {HyphenForm::U2010, "u2010", "\xE2\x80\x90", Encoding::Utf8},
    {HyphenForm::U2011, "u2011", "\xE2\x80\x91", Encoding::Utf8},
    {HyphenForm::Not, "not", "\xC2\xAC", Encoding::Utf8},
    {HyphenForm::Equals, "equals", "=", Encoding::Ascii},
    {HyphenForm::Oblique, "oblique", "\xE2\xB8\x97", Encoding::Utf8},
    {HyphenForm::Latin1Soft, "latin1-soft", "\xAD", Encoding::Latin1},
    {HyphenForm::Latin1Not, "latin1-not", "\xAC", Encoding::Latin1},
};

constexpr std::string_view kSoftHyphen = "\xC2\xAD";
constexpr unsigned char kLatin1SoftHyphen = 0xAD;

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A byte that can end a word: an ASCII letter or digit, or any byte of a non-ASCII character.
bool IsWordByte(unsigned char c) {
    return c >= 0x80 || IsAsciiLetter(c) || (c >= '0' && c <= '9');
}

// Whether bytes[index], read as Shift-JIS from the start, is the second byte of a double-byte
// character (which may look like an ASCII letter: 0x83 0x41 is ア).
bool IsShiftJisTrail(const unsigned char* bytes, std::size_t index) {
    // Walks whole characters from the start, because a byte alone does not tell its role. For 0x83
    // 0x41 and index 1, i steps from 0 to 2 and passes the index, so 0x41 is a second byte;
    // landing exactly on the index means a character of its own.
    std::size_t i = 0;
    while (i < index)
        i += IsShiftJisLead(bytes[i]) ? 2 : 1;
    return i > index;
}

bool EndsWith(const char* text, std::size_t length, std::string_view tail) {
    return length >= tail.size() &&
           std::string_view(text + length - tail.size(), tail.size()) == tail;
}

}  // namespace

HyphenForms HyphenForms::FromNames(const std::vector<std::string>& names) {
    HyphenForms forms;
    // Clears the default ascii bit, so that "soft" alone does not also turn ascii on.
    forms.bits_ = 0;
    for (const std::string& name : names) {
        const FormSpelling* found = nullptr;
        for (const FormSpelling& spelling : kForms) {
            if (EqualsNoCase(name, spelling.name))
                found = &spelling;
        }
        if (found == nullptr)
            throw std::invalid_argument(name);
        forms.bits_ |= Bit(found->form);
    }
    // An empty list of names falls back to ascii. Repeated names only set the same bit again.
    if (forms.bits_ == 0)
        forms.bits_ = Bit(HyphenForm::Ascii);
    return forms;
}

std::string HyphenForms::KnownNames() {
    std::string names;
    for (const FormSpelling& spelling : kForms)
        names += (names.empty() ? "" : ", ") + std::string(spelling.name);
    return names;
}

std::optional<HyphenForms::LineEnd> HyphenForms::FindLineEnd(const char* text,
                                                             std::size_t length) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::optional<bool> utf8;  // checked once, and only when a UTF-8 form ends the text
    for (const FormSpelling& spelling : kForms) {
        if (!Has(spelling.form) || !EndsWith(text, length, spelling.bytes))
            continue;
        const std::size_t before = length - spelling.bytes.size();
        if (spelling.form == HyphenForm::Ascii) {
            // A "-" alone on the line counts, unlike the other forms, which need a word byte
            // before them.
            if (before == 0 || text[before - 1] != '-')
                return LineEnd{spelling.form, 1};
            continue;
        }
        if (before == 0)
            continue;
        const unsigned char previous = bytes[before - 1];
        bool counts = false;
        switch (spelling.encoding) {
            case Encoding::Ascii:
                counts = IsWordByte(previous);
                break;
            case Encoding::Utf8:
                if (!utf8)
                    utf8 = IsUtf8({text, length});
                counts = *utf8 && IsWordByte(previous);
                break;
            case Encoding::Latin1:
                // The index is that of the letter before the mark: in 0x83 0x41 0xAD the 0x41
                // belongs to a pair, so the mark is not a hyphen.
                counts = IsAsciiLetter(previous) && !IsShiftJisTrail(bytes, before - 1);
                break;
        }
        if (counts)
            return LineEnd{spelling.form, spelling.bytes.size()};
    }
    return std::nullopt;
}

std::size_t HyphenForms::RemoveSoftHyphens(char* text, std::size_t length) const {
    auto* bytes = reinterpret_cast<unsigned char*>(text);
    // The search comes first, so a line without the two-byte sequence is not validated.
    const bool utf8 = Has(HyphenForm::Soft) &&
                      std::string_view(text, length).find(kSoftHyphen) != std::string_view::npos &&
                      IsUtf8({text, length});
    const bool latin1 = Has(HyphenForm::Latin1Soft);
    if (!utf8 && !latin1)
        return length;
    // Compacts in place: out never passes in, so no unread byte is overwritten. "co", 0xC2 0xAD,
    // "op" shrinks from 6 bytes to 4. No NUL is written; the caller has to end the line at the
    // returned length.
    std::size_t out = 0;
    // Whether the byte before, as it was read, was an ASCII letter of its own.
    bool previousIsLetter = false;
    bool trail = false;  // the byte is the second of a Shift-JIS double-byte character
    for (std::size_t in = 0; in < length; ++in) {
        const unsigned char c = bytes[in];
        if (utf8 && c == 0xC2 && in + 1 < length && bytes[in + 1] == kLatin1SoftHyphen) {
            ++in;
            previousIsLetter = trail = false;
            continue;
        }
        // Tested before previousIsLetter is updated for this byte. After "a", the first of two
        // 0xAD bytes goes and the second stays, as it follows no letter.
        const bool removed = latin1 && c == kLatin1SoftHyphen && previousIsLetter;
        // Uses the trail flag of this byte, so it must run before the next line sets the flag for
        // the following one.
        previousIsLetter = !trail && IsAsciiLetter(c);
        trail = !trail && IsShiftJisLead(c);
        if (!removed)
            bytes[out++] = c;
    }
    return out;
}
