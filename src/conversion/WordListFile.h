#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

// The exception word list file: one entry per line, in text mode. The run fills its word set
// from it and the options dialog edits it. Entries are bytes and go back to the file exactly
// as they came. Only a regular file of at most kMaxWholeFile bytes (16 MiB, some million
// words) is read: a pipe, a device or a folder at the name is refused.
class WordListFile {
public:
    // Read size per entry: a line of more than 254 bytes arrives as several entries.
    static constexpr std::size_t kReadSize = 255;

    // Every entry of the file in file order, line ends cut off, into `entries`. Returns why the
    // file could not be opened (missing, not allowed, not a regular file, too large); a read
    // error in the open file throws std::system_error naming it.
    static std::error_code Read(const std::string& hostPath, std::vector<std::string>& entries);

    // Read for the options dialog: empty when there is no file; a file that is there but
    // cannot be read throws std::system_error.
    static std::vector<std::string> Load(const std::string& hostPath);

    // Replaces the file with the entries, each followed by a line end. The new file is written
    // beside the old one and renamed over it, so a full disk or a crash leaves the old list
    // whole. A read-only list is left as it is. Throws std::system_error naming the file when
    // it cannot be written.
    static void Save(const std::string& hostPath, const std::vector<std::string>& entries);

    // Adds words as the options dialog does when they are typed into it and it is confirmed:
    // the list read from `readPath` (as Load), each word not yet in it in any letter case put
    // at its place in ascending order ignoring case, the whole list saved to `savePath` (as
    // Save). Returns the words added; with none, nothing is written. Throws as Load and Save.
    static std::vector<std::string> Add(const std::string& readPath, const std::string& savePath,
                                        const std::vector<std::string>& words);
};
