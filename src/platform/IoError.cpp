#include "platform/IoError.h"

#include "platform/Translation.h"

FileError::FileError(std::error_code error, const char* operation, std::string path)
    : std::system_error(error, translation::Format(operation, {path})),
      operation_(operation),
      path_(std::move(path)) {}

std::string FileError::Text(const std::string& shownPath) const {
    return translation::Format(operation_, {shownPath}) + ": " + code().message();
}

void ThrowIoError(std::error_code error, const char* operation, const std::string& path) {
    throw FileError(error, operation, path);
}
