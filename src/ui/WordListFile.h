#pragma once

#include <string>
#include <vector>

// The exception word list file as the options dialog edits it: one entry per line, in text
// mode. Entries are bytes and go back to the file exactly as they came.
class WordListFile {
public:
    // Read size per entry: a line of more than 254 bytes arrives as several entries.
    static constexpr std::size_t kReadSize = 255;

    // Every entry of the file in file order, line ends cut off; empty when there is no file.
    // A file that is there but cannot be opened or read throws std::system_error.
    static std::vector<std::string> Load(const std::string& hostPath);

    // Replaces the file with the entries, each followed by a line end. The new file is written
    // beside the old one and renamed over it, so a full disk or a crash leaves the old list
    // whole. A read-only list is left as it is. Throws std::system_error naming the file when
    // it cannot be written.
    static void Save(const std::string& hostPath, const std::vector<std::string>& entries);
};
