/*
 * Holds words in a hash set that adding and asking both search by exact bytes.
 */
#include "conversion/ExceptionWordSet.h"

#include <vector>

#include "conversion/WordListFile.h"

void ExceptionWordSet::LoadExceptionWords(const std::string& hostPath) {
    std::vector<std::string> entries;
    if (WordListFile::Read(hostPath, entries))
        return;
    for (const std::string& entry : entries)
        Add(entry);
}

void ExceptionWordSet::Add(std::string_view word) {
    // Searching with the view first means a duplicate costs no new string.
    if (!Contains(word)) {
        words_.emplace(word);
    }
}

bool ExceptionWordSet::Contains(std::string_view key) const {
    return words_.find(key) != words_.end();
}
