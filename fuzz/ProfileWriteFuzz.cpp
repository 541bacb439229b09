// The profile writer on fuzzed file contents: after a write that succeeds, the value reads back
// (trimmed of blanks, as every value reads), the other keys of its section and every other
// section read as before; a write that is refused leaves the file as it was.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "ScratchFolder.h"
#include "platform/ProfileFile.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\v\f\x1A";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must return here, since substr throws when its start is npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters fold; other bytes must match exactly.
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsPlainName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// The names of the sections that a text holds, by its header lines.
std::vector<std::string> SectionNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // A last line without an LF runs to the end of the text.
        end = end == std::string::npos ? text.size() : end;
        const std::string line = Trim(std::string_view(text).substr(begin, end - begin));
        if (!line.empty() && line[0] == '[') {
            // For "[ab]" the bracket is at 3, so two characters are taken. Without a "]" the count
            // is huge and substr stops at the line's end. The "[" at 0 keeps the position from
            // being 0, so the subtraction can't wrap.
            names.push_back(Trim(std::string_view(line).substr(1, line.find(']') - 1)));
        }
        begin = end + 1;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string section = in.Text(8);
    const std::string key = in.Text(8);
    const std::string value = in.Text(40);
    const std::string content = in.Rest();
    const std::string path = ScratchFolder::Get().File("settings.ini");
    ScratchFolder::Write(path, content);
    ProfileFile file(path);
    // Names with surrounding blanks could not be found again: such a write is refused.
    if (Trim(section) != section || Trim(key) != key) {
        Check(!file.WriteString(section, key, value), "a name with surrounding blanks was stored");
        return 0;
    }

    // The snapshot has to be taken before the write. before[i] belongs to sections[i], and a
    // header that occurs twice is simply read twice.
    const std::vector<std::string> sections = SectionNames(content);
    std::vector<Entries> before;
    for (const std::string& name : sections) {
        before.push_back(file.ReadSection(name));
    }
    // Starts as the section's old entries and is edited below into what the write should leave.
    Entries expected = file.ReadSection(section);

    if (!file.WriteString(section, key, value)) {
        Check(ScratchFolder::Read(path) == content, "a refused write leaves the file whole");
        // Other names may be refused or stored; only plain ones with a one-line value must
        // succeed. The explicit length 3 keeps the NUL in the search set, where a plain literal
        // would end before it.
        Check(!(IsPlainName(section) && IsPlainName(key) &&
                value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos),
              "plain names and a one-line value are stored");
        return 0;
    }

    // The value is trimmed first and cut to kMaxValue after, so leading blanks don't count towards
    // the limit.
    Check(file.ReadString(section, key, "\x01") == Trim(value).substr(0, ProfileFile::kMaxValue),
          "the written value reads back");

    bool replaced = false;
    for (auto& [name, old] : expected) {
        // Only the first match takes the new value. Later duplicates of the key must keep theirs,
        // and the matched name keeps its old spelling even if the key differs in case.
        if (!replaced && SameNoCase(name, key)) {
            old = Trim(value);
            replaced = true;
        }
    }
    if (!replaced) {
        // A key that was not there is expected as the last entry of its section.
        expected.emplace_back(Trim(key), Trim(value));
    }
    Check(file.ReadSection(section) == expected, "the section changes by the one key only");

    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Headers that differ from the written section only in case are skipped, as they name the
        // section that was changed.
        if (!SameNoCase(sections[i], section)) {
            Check(file.ReadSection(sections[i]) == before[i], "other sections are unchanged");
        }
    }
    return 0;
}
