#include "conversion/ExceptionWordSet.h"

#include <cstring>

#include "platform/TextFile.h"

void ExceptionWordSet::LoadExceptionWords(const std::string& hostPath) {
    TextReader list;
    if (!list.Open(hostPath)) {
        return;
    }
    char line[kReadSize];
    while (const std::size_t length = list.ReadLine(line, kReadSize)) {
        const void* lineEnd = std::memchr(line, '\n', length);
        Add({line, lineEnd ? static_cast<std::size_t>(static_cast<const char*>(lineEnd) - line)
                           : length});
    }
    list.Close();
}

void ExceptionWordSet::Add(std::string_view word) {
    if (!Contains(word)) {
        words_.emplace(word);
    }
}

bool ExceptionWordSet::Contains(std::string_view key) const {
    return words_.find(key) != words_.end();
}
