#pragma once

#include <string>
#include <unordered_map>

#include "conversion/WordCounts.h"

// The words of a run's files, read once before the first file is converted: the counts of the
// whole folder, and of each file the counts of the two forms of each of its line-end hyphens
// (which is all its decisions ask of it). The two fragments around a line-end hyphen are left
// out: they are what is being decided. Shift-JIS text contributes no word.
class Vocabulary {
public:
    // Counts the words of one file. A file that cannot be opened adds nothing (the run tells
    // of it when it comes to convert it); a read error throws std::system_error.
    void ReadFile(const std::string& hostPath);

    const WordCounts& Folder() const { return folder_; }
    // The counts of the file read from that path; empty for another path.
    const WordCounts& File(const std::string& hostPath) const;

private:
    WordCounts folder_;
    std::unordered_map<std::string, WordCounts> files_;
    WordCounts none_;
};
