#pragma once

#include <string>
#include <system_error>

// A failed operation on a file: its text names both, such as "reading
// /home/a/.config/morvane/morvane.lst: Input/output error" in the user's language, and the
// file can be had on its own, for a face that shows paths in its own form.
class FileError : public std::system_error {
public:
    // `operation` holds "%1" for the path, as Mark("reading %1") gives it to the catalogue.
    FileError(std::error_code error, const char* operation, std::string path);

    const std::string& Path() const { return path_; }
    // The text with the path shown as `shownPath`.
    std::string Text(const std::string& shownPath) const;

private:
    const char* operation_;
    std::string path_;
};

// An error's text, with the path that a FileError names shown by `shown`, as each face shows
// paths.
template <typename ShownPath>
std::string ErrorText(const std::system_error& error, ShownPath&& shown) {
    const auto* file = dynamic_cast<const FileError*>(&error);
    return file != nullptr ? file->Text(shown(file->Path())) : error.what();
}

// Raises a failed operation on a file as a FileError.
[[noreturn]] void ThrowIoError(std::error_code error, const char* operation,
                               const std::string& path);
