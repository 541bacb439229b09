#pragma once

#include <string>
#include <system_error>

// Raises a failed operation on a file as std::system_error whose text names both, such as
// "reading /home/a/.config/morvane/morvane.lst: Input/output error".
[[noreturn]] void ThrowIoError(std::error_code error, const char* operation,
                               const std::string& path);
