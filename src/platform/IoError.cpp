/*
 * Joins operation and path; std::system_error appends the error's own text.
 */
#include "platform/IoError.h"

void ThrowIoError(std::error_code error, const char* operation, const std::string& path) {
    throw std::system_error(error, std::string(operation) + " " + path);
}
