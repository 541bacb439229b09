#include "platform/IoError.h"

FileError::FileError(std::error_code error, const char* operation, std::string path)
    : std::system_error(error, std::string(operation) + " " + path),
      operation_(operation),
      path_(std::move(path)) {}

void ThrowIoError(std::error_code error, const char* operation, const std::string& path) {
    throw FileError(error, operation, path);
}
