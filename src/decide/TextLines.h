#pragma once

#include <algorithm>
#include <string_view>

// Takes the first line off `text`, given without its line end (LF or CR LF) and the blanks
// before it: a line of the word lists and pattern files that a system installs.
inline std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}
