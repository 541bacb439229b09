#include "platform/ProfileFile.h"

#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "platform/AnsiText.h"
#include "platform/IniScanner.h"
#include "platform/ProfileCache.h"
#include "platform/WholeFile.h"

namespace {

struct NoCaseOrder {
    bool operator()(std::string_view a, std::string_view b) const {
        return CompareNoCase(a, b) < 0;
    }
};

// Where a key stands in a text: its line, if present, and else the place for a new one.
struct KeyPlace {
    bool sectionFound = false;
    std::optional<IniLine> entry;
    std::size_t insertAt = 0;  // after the section's last line that is not blank
};

// Only the first section of a name counts, and in it the first line of a key.
KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key) {
    KeyPlace place;
    IniScanner scanner(text);
    IniLine line;
    bool inSection = false;
    while (scanner.Next(line)) {
        if (line.kind == IniLine::Kind::Section) {
            if (inSection)
                break;
            inSection = !place.sectionFound && EqualsNoCase(line.name, section);
            place.sectionFound = place.sectionFound || inSection;
        }
        if (!inSection)
            continue;
        if (line.kind == IniLine::Kind::Entry && EqualsNoCase(line.name, key)) {
            place.entry = line;
            break;
        }
        if (!line.blank)
            place.insertAt = line.next;
    }
    return place;
}

// The file's text; false when it cannot be read, which readers take as a missing file.
bool ReadText(const std::string& path, std::string& text) {
    try {
        return !ProfileCache::Shared().Read(path, text);
    } catch (const std::system_error&) {
        return false;
    }
}

std::optional<std::string> FindValue(const std::string& path, const std::string& section,
                                     const std::string& key) {
    std::string text;
    if (!ReadText(path, text))
        return std::nullopt;
    const KeyPlace place = FindKey(text, section, key);
    if (!place.entry)
        return std::nullopt;
    return text.substr(place.entry->valueBegin, place.entry->valueEnd - place.entry->valueBegin);
}

// A file keeps the line end it uses; a new file gets CR LF, as the settings file is a
// Windows INI file.
std::string_view LineEndOf(std::string_view text) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos || (lf > 0 && text[lf - 1] == '\r'))
        return "\r\n";
    return "\n";
}

bool EndsInBlankLine(std::string_view text) {
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    const std::size_t lf = text.rfind('\n');
    return IniScanner::Trim(lf == std::string_view::npos ? text : text.substr(lf + 1)).empty();
}

// Names and values that would change the lines around them cannot be stored.
bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
    for (std::string_view text : {section, key, value}) {
        if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
            return false;
    }
    // Names are read back trimmed, so a name with surrounding blanks could never be found again.
    if (IniScanner::Trim(section) != section || IniScanner::Trim(key) != key)
        return false;
    return !section.empty() && section.find(']') == std::string_view::npos && !key.empty() &&
           key.front() != '[' && key.front() != ';' && key.find('=') == std::string_view::npos;
}

// The text with the key set to the value; nothing when it holds that value already.
std::optional<std::string> WithValue(const std::string& text, std::string_view section,
                                     std::string_view key, std::string_view value) {
    const std::string_view eol = LineEndOf(text);
    const KeyPlace place = FindKey(text, section, key);
    std::string updated = text;
    if (place.entry) {
        const std::size_t begin = place.entry->valueBegin;
        const std::size_t size = place.entry->valueEnd - begin;
        if (text.compare(begin, size, value) == 0)
            return std::nullopt;
        updated.replace(begin, size, value);
        return updated;
    }
    const std::size_t at = place.sectionFound ? place.insertAt : text.size();
    std::string lines;
    if (at > 0 && text[at - 1] != '\n')
        lines += eol;
    if (!place.sectionFound) {
        // A new section goes at the end, after a blank line.
        if (!text.empty() && !EndsInBlankLine(text))
            lines += eol;
        lines.append("[").append(section).append("]").append(eol);
    }
    lines.append(key).append("=").append(value).append(eol);
    updated.insert(at, lines);
    return updated;
}

}  // namespace

std::string ProfileFile::ReadString(const std::string& section, const std::string& key,
                                    const std::string& fallback) const {
    const std::optional<std::string> value = FindValue(path_, section, key);
    if (!value)
        return fallback;
    return value->substr(0, kMaxValue);
}

// As the Windows 3.1 reader: blanks before the number are skipped, a "-" may lead, decimal
// digits are read up to the first other byte, and the result keeps its low 16 bits (65535
// reads as -1). A value that does not start with a digit after the sign, an empty one
// included, reads as 0: the fallback stands only for a missing key. No "+" sign, no hex.
std::int16_t ProfileFile::ReadInt(const std::string& section, const std::string& key,
                                  std::int16_t fallback) const {
    const std::optional<std::string> value = FindValue(path_, section, key);
    if (!value)
        return fallback;
    const std::string& text = *value;  // already trimmed of blanks
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative)
        ++i;
    std::uint16_t number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        number = static_cast<std::uint16_t>(number * 10u + static_cast<unsigned>(text[i] - '0'));
    }
    if (negative)
        number = static_cast<std::uint16_t>(0u - number);
    return static_cast<std::int16_t>(number);
}

std::vector<std::pair<std::string, std::string>> ProfileFile::ReadSection(
    const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string text;
    if (!ReadText(path_, text))
        return entries;
    IniScanner scanner(text);
    IniLine line;
    bool inSection = false;
    bool seen = false;
    std::set<std::string_view, NoCaseOrder> keys;
    while (scanner.Next(line)) {
        if (line.kind == IniLine::Kind::Section) {
            if (inSection)
                break;
            inSection = !seen && EqualsNoCase(line.name, section);
            seen = seen || inSection;
            continue;
        }
        if (!inSection || line.kind != IniLine::Kind::Entry)
            continue;
        if (!keys.insert(line.name).second)
            continue;
        entries.emplace_back(line.name,
                             text.substr(line.valueBegin, line.valueEnd - line.valueBegin));
    }
    return entries;
}

bool ProfileFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
    if (!CanStore(section, key, value))
        return false;
    // Read, change and rename under the file's lock, so a value written meanwhile by another
    // program is kept.
    return !UpdateWholeFile(
        path_, [&](const std::string& text) { return WithValue(text, section, key, value); });
}
