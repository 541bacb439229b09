#pragma once

#include <string>
#include <system_error>

// A failed operation on a file: its text names both, such as "reading
// /home/a/.config/morvane/morvane.lst: Input/output error", and the file and the operation can
// be had on their own, for a face that words the error in its own language.
class FileError : public std::system_error {
public:
    FileError(std::error_code error, const char* operation, std::string path);

    const char* Operation() const { return operation_; }
    const std::string& Path() const { return path_; }

private:
    const char* operation_;
    std::string path_;
};

// Raises a failed operation on a file as a FileError.
[[noreturn]] void ThrowIoError(std::error_code error, const char* operation,
                               const std::string& path);
