#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// An INI file read and written the way the private profile functions do it: sections and keys
// match ignoring ASCII case, a string read returns at most 259 bytes, integers are 16-bit, and
// a write replaces one value and leaves every other line of the file as it was. Every call sees
// the file as it is then; a file that has not changed since the last call is not read again
// (ProfileCache). Only a regular file of at most kMaxWholeFile bytes is read (WholeFile.h):
// anything else reads as a missing file and is never written.
//
// Reading accepts any bytes. Names and values are trimmed of surrounding blanks (space, tab,
// CR, VT, FF, Ctrl-Z), quotes are kept, lines starting with ";" are comments, lines without "="
// are skipped, and a UTF-8 byte order mark at the start is ignored. When a section or a key
// appears twice, the first one counts, for reading and writing alike.
class ProfileFile {
public:
    static constexpr std::size_t kMaxValue = 259;

    explicit ProfileFile(std::string hostPath) : path_(std::move(hostPath)) {}

    const std::string& Path() const { return path_; }

    // The key's value (cut to kMaxValue bytes), or `fallback` when file, section or key is missing.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;

    // The key's value read as a decimal number, or `fallback` when missing. How other texts read
    // is documented beside the implementation.
    std::int16_t ReadInt(const std::string& section, const std::string& key,
                         std::int16_t fallback) const;

    // Every key and value of a section, in file order (empty when missing); values are whole.
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;

    // Stores one value, creating file, section and key as needed. The file is replaced
    // atomically, under a lock held from its read to its rename, so that two programs writing
    // at once lose no value; false when it could not be written (the old file is then left
    // whole).
    // A new key goes after the last line of its section, a new section at the end; the file's
    // own line end is used (CR LF in a new file). Names or values holding a line break or a
    // NUL, an empty key, a key with "=" and a section name with "]" are refused (false), as
    // they would not read back as written.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string path_;
};
