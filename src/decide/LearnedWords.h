#pragma once

#include <string>
#include <vector>

// The word-list entries that a folder's own words always keep hyphenated: each line-end word
// with its hyphen (as the word list holds it, "non-") whose every line-end hyphen in the files
// is kept by the files' or the folder's evidence. Sorted, each once. A file that cannot be
// opened adds nothing; a read error throws std::system_error.
std::vector<std::string> LearnedWords(const std::vector<std::string>& hostPaths);
