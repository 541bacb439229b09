#pragma once

#include <cstddef>
#include <string_view>

// One line of an INI file as the profile functions see it. Positions are byte offsets into
// the whole text, so that a writer can change one value and copy every other byte as it was.
struct IniLine {
    enum class Kind {
        Other,    // blank, comment (";" first) or any line without "=" outside a header
        Section,  // "[name]"; a missing "]" takes the rest of the line as the name
        Entry,    // "key=value", with a key that is not empty
    };
    Kind kind = Kind::Other;
    std::size_t begin = 0;       // first byte of the line
    std::size_t next = 0;        // first byte after its line end
    bool blank = true;           // nothing but blanks
    std::string_view name;       // section name or key, trimmed of blanks
    std::size_t valueBegin = 0;  // an entry's value, trimmed of blanks: [valueBegin, valueEnd)
    std::size_t valueEnd = 0;
};

// Walks the lines of an INI text. Lines end at LF; blanks are space, tab, CR, VT, FF and the
// Ctrl-Z that old editors leave at the end. A UTF-8 byte order mark before the first line is
// skipped. Any bytes are accepted.
class IniScanner {
public:
    explicit IniScanner(std::string_view text);

    // The next line; false after the last.
    bool Next(IniLine& line);

    static std::string_view Trim(std::string_view text);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};
