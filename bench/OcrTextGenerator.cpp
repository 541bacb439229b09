#include "OcrTextGenerator.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::array kWords = {
    "the",
    "of",
    "and",
    "to",
    "in",
    "a",
    "is",
    "that",
    "for",
    "it",
    "as",
    "was",
    "with",
    "be",
    "by",
    "on",
    "not",
    "he",
    "this",
    "are",
    "or",
    "his",
    "from",
    "at",
    "which",
    "but",
    "have",
    "an",
    "had",
    "they",
    "you",
    "were",
    "their",
    "one",
    "all",
    "we",
    "Government",
    "development",
    "economic",
    "information",
    "particularly",
    "considerable",
    "population",
    "experience",
    "agricultural",
    "responsibility",
    "International",
    "committee",
    "socio-economic",
    "well-known",
    "co-operation",
    "hyphenation",
    "recognition",
    "character",
    "Chapter",
    "1923,",
    "p.",
    "(see",
    "above).",
    "however,",
};

}  // namespace

const char* OcrTextGenerator::NextWord() {
    return kWords[Roll(kWords.size())];
}

void OcrTextGenerator::AppendLine(std::string& line) {
    const int length = 40 + Roll(41);
    const std::size_t start = line.size();
    if (Roll(50) == 0) {
        return;  // a paragraph break: an empty line
    }
    if (Roll(20) == 0) {
        line.append(static_cast<std::size_t>(2 + Roll(7)), ' ');
    }
    if (!carry_.empty()) {
        line += carry_;
        line += ' ';
        carry_.clear();
    }
    while (true) {
        const char* word = NextWord();
        const auto size = static_cast<int>(std::strlen(word));
        const int used = static_cast<int>(line.size() - start);
        if (used + size > length) {
            // About one line in ten ends in a split word; the others end before the word that
            // does not fit, or try a shorter one while the line is still short.
            if (Roll(5) == 0 && size > 3 && length - used > 2) {
                const int head = std::min(size - 2, length - used - 1);
                line.append(word, static_cast<std::size_t>(head));
                line += '-';
                carry_.assign(word + head);
                return;
            }
            if (used > 40 || length - used < 2) {
                line.pop_back();  // the space after the last word
                return;
            }
            continue;
        }
        line.append(word, static_cast<std::size_t>(size));
        line.append(Roll(25) == 0 ? "  " : " ");
    }
}
