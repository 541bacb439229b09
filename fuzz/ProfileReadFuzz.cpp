// The profile reader on fuzzed file contents: whatever the bytes, the three readers agree with
// each other and keep their limits. The first bytes name the section and the key asked for.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"
#include "platform/ProfileFile.h"

namespace {

// The value as a Windows 3.1 integer: optional "-", decimal digits, low 16 bits kept.
std::int16_t AsInt(const std::string& value) {
    std::size_t i = 0;
    const bool negative = !value.empty() && value[0] == '-';
    i += negative ? 1 : 0;
    unsigned number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        number = (number * 10 + static_cast<unsigned>(value[i] - '0')) & 0xFFFF;
    }
    return static_cast<std::int16_t>(negative ? (0x10000 - number) & 0xFFFF : number);
}

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string section = in.Text(8);
    const std::string key = in.Text(8);
    const std::string content = in.Rest();

    const std::string path = ScratchFolder::Get().File("settings.ini");
    ScratchFolder::Write(path, content);
    const ProfileFile file(path);

    const auto entries = file.ReadSection(section);
    for (const auto& [name, value] : entries) {
        Check(file.ReadString(section, name, "\x01") == value.substr(0, ProfileFile::kMaxValue),
              "ReadString gives what ReadSection lists");
        Check(file.ReadInt(section, name, 12345) == AsInt(value), "ReadInt reads the value");
    }

    // The key asked for: found exactly when the section lists it, with the same value.
    const std::string value = file.ReadString(section, key, "\x01");
    const bool present = value != "\x01" || file.ReadString(section, key, "\x02") != "\x02";
    const std::string* listed = nullptr;
    for (const auto& [name, listedValue] : entries) {
        if (listed == nullptr && SameNoCase(name, key)) {
            listed = &listedValue;
        }
    }
    Check(present == (listed != nullptr), "ReadString finds a key exactly when it is listed");
    if (listed != nullptr) {
        Check(value == listed->substr(0, ProfileFile::kMaxValue), "the listed value is read");
        Check(file.ReadInt(section, key, 12345) == AsInt(*listed), "ReadInt reads the value");
    } else {
        Check(file.ReadInt(section, key, 12345) == 12345, "a missing key reads as the fallback");
    }
    return 0;
}
