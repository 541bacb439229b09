#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The characters that count as a line-end hyphen, as OCR engines and PDF extractors write them.
enum class HyphenForm : unsigned {
    Ascii,       // "-"
    Soft,        // U+00AD soft hyphen, UTF-8
    U2010,       // U+2010 hyphen, UTF-8
    U2011,       // U+2011 non-breaking hyphen, UTF-8
    Not,         // U+00AC not sign, UTF-8
    Equals,      // "="
    Oblique,     // U+2E17 double oblique hyphen, UTF-8
    Latin1Soft,  // the single byte 0xAD
    Latin1Not,   // the single byte 0xAC
};

// The set of forms a run recognises, and their recognition in the bytes of one line. Pure: it
// reads and changes only the bytes it is given.
//
// Where a form counts:
// - ascii: as the line filter has it, a final "-" that no "-" precedes.
// - every other form only right after a byte of a word: not a blank, not ASCII punctuation or
//   control, so "x =", "a-=" and a line of one "=" stay text.
// - the UTF-8 forms only in a line that is valid UTF-8 as a whole. Shift-JIS text is left
//   alone: its double-byte characters and half-width katakana do not make valid UTF-8, save
//   the lone pairs ﾂｭ and ﾂｬ in a line of ASCII, whose bytes spell U+00AD and U+00AC.
// - the single bytes 0xAD and 0xAC only right after an ASCII letter that is a character of its
//   own when the line is read as Shift-JIS. In Shift-JIS such a byte is the second byte of a
//   double-byte character (after a first byte of 0x81 or above) or a half-width small ya or
//   yu, which follows a kana or a double-byte character, whose second byte may look like a
//   letter (0x83 0x41, ア); in UTF-8 it follows a byte of 0x80 or above. After an ASCII letter
//   of its own it can only be a Latin-1 or CP1252 mark. So a mark right after an accented
//   Latin-1 letter, or after a letter that follows one of 0xE0 and above (which Shift-JIS
//   reads as a pair), is not recognised: the line stays as it is.
class HyphenForms {
public:
    // What ends a line as a hyphen: the form and its number of bytes.
    struct LineEnd {
        HyphenForm form;
        std::size_t size;
    };

    // ascii only, as the line filter alone.
    HyphenForms() = default;

    // From names such as "ascii", "soft", "latin1-not", letter case ignored. Throws
    // std::invalid_argument naming the first unknown name.
    static HyphenForms FromNames(const std::vector<std::string>& names);
    // "ascii, soft, ...": every name FromNames knows.
    static std::string KnownNames();

    bool Has(HyphenForm form) const { return (bits_ & Bit(form)) != 0; }
    bool OnlyAscii() const { return bits_ == Bit(HyphenForm::Ascii); }

    // The named form that ends text[0, length), trailing blanks already trimmed; none when the
    // text does not end in a hyphen that counts.
    std::optional<LineEnd> FindLineEnd(const char* text, std::size_t length) const;

    // Removes the soft hyphens of text[0, length) that count (as above, wherever they stand)
    // and moves the bytes up; returns the new length.
    std::size_t RemoveSoftHyphens(char* text, std::size_t length) const;

private:
    static constexpr unsigned Bit(HyphenForm form) { return 1u << static_cast<unsigned>(form); }

    unsigned bits_ = Bit(HyphenForm::Ascii);
};
