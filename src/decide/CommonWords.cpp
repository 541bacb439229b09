#include "decide/CommonWords.h"

#include <algorithm>
#include <system_error>

#include "decide/TextLines.h"
#include "decide/WordCounts.h"
#include "platform/IoError.h"
#include "platform/Translation.h"
#include "platform/WholeFile.h"

namespace {

const char* ListOf(const std::string& language) {
    if (language == "en_US")
        return "american-english";
    if (language == "en_GB")
        return "british-english";
    return nullptr;
}

}  // namespace

void CommonWords::Add(std::string_view fileText) {
    while (!fileText.empty()) {
        const std::string_view line = TakeLine(fileText);
        if (!line.empty())
            words_.insert(WordCounts::Folded(line));
    }
}

bool CommonWords::Knows(std::string_view folded) const {
    return words_.find(std::string(folded)) != words_.end();
}

std::unique_ptr<CommonWords> CommonWords::Of(const std::vector<std::string>& languages,
                                             const std::string& folder) {
    std::unique_ptr<CommonWords> words;
    for (const std::string& language : languages) {
        const char* list = ListOf(language);
        if (list == nullptr)
            continue;
        const std::string path = folder + list;
        std::string text;
        const std::error_code error = ReadWholeFile(path, text);
        if (error == std::errc::no_such_file_or_directory)
            continue;
        if (error)
            ThrowIoError(error, translation::Mark("opening %1"), path);
        if (!words)
            words = std::make_unique<CommonWords>();
        words->Add(text);
    }
    return words;
}
