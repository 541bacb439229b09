#include "decide/CountsFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/TextFile.h"
#include "platform/Translation.h"

namespace {

using translation::Format;
using translation::Tr;

// Longer than any line a counts file writes: two words of at most 64 bytes, their marks and a
// count.
constexpr std::size_t kLongestLine = 512;

[[noreturn]] void Fault(const std::string& hostPath, std::size_t line, const std::string& what) {
    throw CountsFileError(hostPath, Format("line %1: %2", {std::to_string(line), what}));
}

}  // namespace

std::string CountsFile::HyphenNames(const std::vector<std::string>& names) {
    std::vector<std::string> lower;
    for (const std::string& name : names) {
        std::string folded = name;
        for (char& c : folded)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        lower.push_back(std::move(folded));
    }
    std::sort(lower.begin(), lower.end());
    lower.erase(std::unique(lower.begin(), lower.end()), lower.end());
    std::string joined;
    for (const std::string& name : lower)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

CountsFile CountsFile::Read(const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        throw CountsFileError(hostPath, std::strerror(errno));
    CountsFile file;
    char buffer[kLongestLine];
    std::size_t number = 0;
    try {
        while (const std::size_t length = input.ReadLine(buffer, sizeof buffer)) {
            ++number;
            std::string_view line(buffer, length);
            if (line.back() != '\n')
                Fault(hostPath, number,
                      length == sizeof buffer - 1 ? Format("a line of more than %1 bytes",
                                                           {std::to_string(kLongestLine - 2)})
                                                  : Tr("the last line has no line end"));
            line.remove_suffix(1);
            const std::size_t tab = line.find('\t');
            const std::string_view first = line.substr(0, tab);
            const std::string_view rest =
                tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
            if (number == 1) {
                const std::string version = std::to_string(kVersion) + "\t";
                if (first != kFormat)
                    Fault(hostPath, number,
                          Format("not a counts file of morvane --count-words (no '%1' header)",
                                 {kFormat}));
                if (rest.substr(0, version.size()) != version)
                    Fault(hostPath, number,
                          Format("a counts file of another version than %1",
                                 {std::to_string(kVersion)}));
                file.hyphens = std::string(rest.substr(version.size()));
                continue;
            }
            std::uint32_t count = 0;
            const auto [end, error] =
                std::from_chars(rest.data(), rest.data() + rest.size(), count);
            if (first.empty() || rest.empty() || error != std::errc() ||
                end != rest.data() + rest.size() || count == 0 ||
                first.find_first_of(" \r\t") != std::string_view::npos)
                Fault(hostPath, number, Tr("not a form, a tab and a count from 1 to 4294967295"));
            if (file.counts.Count(first) != 0)
                Fault(hostPath, number,
                      Format("the form '%1' a second time", {std::string(first)}));
            file.counts.Add(first, count);
        }
    } catch (const std::system_error& error) {
        throw CountsFileError(hostPath, error.code().message());
    }
    if (number == 0)
        Fault(hostPath, 1, Tr("empty, not a counts file"));
    return file;
}

void CountsFile::RequireHyphens(const std::string& names, const std::string& hostPath) const {
    if (hyphens != names)
        throw CountsFileError(hostPath,
                              Format("counted with the hyphen forms %1, not %2", {hyphens, names}));
}

void CountsFile::Add(const CountsFile& other, const std::string& hostPath) {
    other.RequireHyphens(hyphens, hostPath);
    counts.AddAll(other.counts);
}

void CountsFile::Write(std::ostream& out) const {
    std::vector<std::pair<std::string_view, std::uint32_t>> forms;
    forms.reserve(counts.Size());
    counts.ForEach(
        [&](std::string_view form, std::uint32_t count) { forms.emplace_back(form, count); });
    std::sort(forms.begin(), forms.end());
    out << kFormat << '\t' << kVersion << '\t' << hyphens << '\n';
    for (const auto& [form, count] : forms)
        out << form << '\t' << count << '\n';
}
