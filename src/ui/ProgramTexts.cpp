/*
 * Gathers the framework's messages, titles and labels from the program's string resources into one
 * struct. CMorvaneApp's constructor passes it to fw::SetTexts, so the wording is in place before
 * InitInstance can open a window or show a message.
 */
#include "ui/ProgramTexts.h"

#include "res/Strings.h"

fw::FrameworkTexts ProgramTexts() {
    fw::FrameworkTexts texts;
    texts.noEmptyDocument = strings::kNoEmptyDocument;
    texts.helpFailed = strings::kHelpFailed;
    texts.recentFilePlaceholder = strings::kRecentFilePlaceholder;
    texts.saveAsTitle = strings::kSaveAsTitle;
    texts.allFilesFilter = strings::kAllFilesFilter;
    texts.folderKind = strings::kFolderKind;
    texts.fileKind = strings::kFileKind;
    texts.fileNotFound = strings::kFileNotFound;
    texts.saveAccessDenied = strings::kSaveAccessDenied;
    texts.openAccessDenied = strings::kOpenAccessDenied;
    texts.diskFull = strings::kDiskFull;
    texts.saveIoError = strings::kSaveIoError;
    texts.openIoError = strings::kOpenIoError;
    texts.saveFailed = strings::kSaveFailed;
    texts.openFailed = strings::kOpenFailed;
    return texts;
}
