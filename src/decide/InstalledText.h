#pragma once

#include <optional>
#include <string>
#include <string_view>

// The word lists and pattern files that a system's packages install, read as text.

// The text of such a file; nothing when it is not there. Throws std::system_error naming it
// when it is there and cannot be read: only a regular file is.
std::optional<std::string> ReadInstalledText(const std::string& path);

// Takes the first line off `text`, given without its line end (LF or CR LF) and the blanks
// before it.
std::string_view TakeLine(std::string_view& text);
