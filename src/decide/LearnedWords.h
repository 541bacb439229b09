#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A word-list entry that a folder's own words always keep hyphenated, with what showed it.
struct LearnedWord {
    std::string word;            // with its hyphen, as the word list holds it: "non-"
    std::uint64_t lineEnds = 0;  // its line-end hyphens, each kept by the evidence
    // How often the folder writes its split words away from line ends, with the hyphen
    // ("non-linear") and joined ("nonlinear"), each split word counted once.
    std::uint64_t keptSeen = 0;
    std::uint64_t joinedSeen = 0;
    std::vector<std::string> forms;  // those split words with the hyphen, folded, each once
};

// The word-list entries that a folder's own words always keep hyphenated: each line-end word
// with its hyphen whose every line-end hyphen in the files is kept by the files' or the
// folder's evidence. Sorted by word, each once. A file that cannot be opened adds nothing; a
// read error throws std::system_error.
std::vector<LearnedWord> LearnedWords(const std::vector<std::string>& hostPaths);
