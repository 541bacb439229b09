#pragma once

#include <string>

namespace fw {

enum class FileOperation { Save, Open };

// The framework's report of a file that could not be saved or opened, from the error number
// of the failed call; %1 in the texts stands for the file's path.
std::string FileErrorText(FileOperation operation, int error, const std::string& hostPath);
// The report of a failure that is no file error.
std::string UnexpectedErrorText(FileOperation operation);

}  // namespace fw
