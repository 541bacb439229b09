#pragma once

#include <string>

namespace fw {

enum class FileOperation { Save, Open };

// The framework's report of a file that could not be saved or opened, from the error number
// of the failed call, in the application's texts.
std::string FileErrorText(FileOperation operation, int error, const std::string& hostPath);
// The report of a failure that is no file error.
std::string UnexpectedErrorText(FileOperation operation);

}  // namespace fw
