/*
 * Loads a whole file as one string, telling an absent file from a failed read, and hands out text
 * line by line by shrinking the caller's view.
 */
#include "decide/InstalledText.h"

#include <algorithm>
#include <system_error>

#include "platform/IoError.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"

std::optional<std::string> ReadInstalledText(const std::string& path) {
    std::string text;
    const std::error_code error = ReadWholeFile(path, text);
    if (error == std::errc::no_such_file_or_directory)
        return std::nullopt;
    if (error)
        ThrowIoError(error, translation::Mark("opening %1"), path);
    return text;
}

std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Without a line feed `end` is already the size, so the skip past it is clamped; the last line
    // leaves `text` empty.
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}
