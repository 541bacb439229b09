#pragma once

#include <string>

namespace fw {

// The framework's own texts, in the language of the program that runs on it. The application
// sets them once at start-up, before any window opens.
struct FrameworkTexts {
    std::string noEmptyDocument;        // the first document could not be made
    std::string helpFailed;             // the help viewer could not be started
    std::string recentFilePlaceholder;  // the File pull-down's item while no file was opened
    std::string saveAsTitle;            // the caption of the save dialog
    std::string allFilesFilter;         // its one file type
    std::string folderKind;             // its details' kind of a folder
    std::string fileKind;               // and of a file, after the file's extension if any
    // A document that could not be saved or opened; %1 stands for the file's path.
    std::string fileNotFound;
    std::string saveAccessDenied;
    std::string openAccessDenied;
    std::string diskFull;
    std::string saveIoError;
    std::string openIoError;
    // A failure that is no file error.
    std::string saveFailed;
    std::string openFailed;
};

void SetTexts(FrameworkTexts texts);
const FrameworkTexts& Texts();

}  // namespace fw
