#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// An INI file read and written the way the private profile functions do it: sections and keys
// match ignoring ASCII case, a string read returns at most 259 bytes, integers are 16-bit, and
// a write replaces one value and leaves every other line of the file as it was. The file is
// re-read on every call; nothing is cached.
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

    // Every key and value of a section, in file order (empty when missing).
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;

    // Stores one value, creating file, section and key as needed. The file is replaced
    // atomically; false when it could not be written (the old file is then left whole).
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string path_;
};
