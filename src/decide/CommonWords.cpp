/*
 * Builds one set of folded words from the installed word lists of the requested languages and
 * answers whether a word is in it. Languages without a known list, or whose list cannot be read,
 * are passed over.
 */
#include "decide/CommonWords.h"

#include <optional>

#include "decide/InstalledText.h"
#include "decide/WordCounts.h"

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

// Expects a word already folded as WordCounts does it; one with capitals is not found.
bool CommonWords::Knows(std::string_view folded) const {
    return words_.find(std::string(folded)) != words_.end();
}

// Returns null when no list was read. `folder` must end with its separator, since the list name is
// appended directly.
std::unique_ptr<CommonWords> CommonWords::Of(const std::vector<std::string>& languages,
                                             const std::string& folder) {
    std::unique_ptr<CommonWords> words;
    for (const std::string& language : languages) {
        const char* list = ListOf(language);
        if (list == nullptr)
            continue;
        const std::optional<std::string> text = ReadInstalledText(folder + list);
        if (!text)
            continue;
        if (!words)
            words = std::make_unique<CommonWords>();
        words->Add(*text);
    }
    return words;
}
