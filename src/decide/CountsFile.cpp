/*
 * Reads, adds up, trims and writes sorted lists of words with their counts, kept as tab-separated
 * text. Read checks a file line by line and throws at the first fault, so the code after it can
 * count on a strictly sorted list without zero counts. Sum leans on that order to merge files in
 * linear passes, and Of sorts what it takes from WordCounts to establish it. Files are added up or
 * weighed only when the hyphen names in their headers agree, which RequireHyphens compares as
 * plain text.
 */
#include "decide/CountsFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <iterator>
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
constexpr std::size_t kLongestLine = 510;
// Both the size of one read and the amount of text that Write gathers before handing it to the
// stream.
constexpr std::size_t kBlock = std::size_t{1} << 20;

[[noreturn]] void Fault(const std::string& hostPath, std::size_t line, const std::string& what) {
    throw CountsFileError(hostPath, Format("line %1: %2", {std::to_string(line), what}));
}

}  // namespace

// Brings a list to one spelling, so that two runs can be compared as text: "Soft", "ascii", "soft"
// becomes "ascii,soft".
std::string CountsFile::HyphenNames(const std::vector<std::string>& names) {
    std::vector<std::string> lower;
    for (const std::string& name : names) {
        std::string folded = name;
        // Only A to Z are folded, so the result does not hang on the locale.
        for (char& c : folded)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        lower.push_back(std::move(folded));
    }
    // unique drops only equal neighbours, so the sort must come first.
    std::sort(lower.begin(), lower.end());
    lower.erase(std::unique(lower.begin(), lower.end()), lower.end());
    std::string joined;
    for (const std::string& name : lower)
        joined += (joined.empty() ? "" : ",") + name;
    return joined;
}

// The lines are taken from blocks of the file as they are on disk: no byte stops the reading.
CountsFile CountsFile::Read(const std::string& hostPath) {
    TextReader input;
    if (!input.Open(hostPath))
        throw CountsFileError(hostPath, std::strerror(errno));
    CountsFile file;
    std::vector<char> block(kBlock);
    std::string carried;  // a line begun in the block before
    std::uint64_t offset = 0;
    std::size_t number = 0;
    // Takes one line without its LF. The number goes up before the checks, so a fault names its
    // line counted from 1.
    const auto take = [&](std::string_view line) {
        ++number;
        if (line.size() > kLongestLine)
            Fault(hostPath, number,
                  Format("a line of more than %1 bytes", {std::to_string(kLongestLine)}));
        const std::size_t tab = line.find('\t');
        const std::string_view first = line.substr(0, tab);
        const std::string_view rest =
            tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        if (number == 1) {
            // The tab is part of the comparison: without it, version 10 would pass for version 1.
            const std::string version = std::to_string(kVersion) + "\t";
            if (first != kFormat)
                Fault(hostPath, number,
                      Format("not a counts file of morvane --count-words (no '%1' header)",
                             {kFormat}));
            if (rest.substr(0, version.size()) != version)
                Fault(
                    hostPath, number,
                    Format("a counts file of another version than %1", {std::to_string(kVersion)}));
            file.hyphens = std::string(rest.substr(version.size()));
            return;
        }
        // For an unsigned number from_chars accepts no sign or leading blank, and it reports a
        // value past 4294967295 as an error. Comparing `end` refuses whatever follows the digits,
        // such as "12x" or the CR of a CRLF line end.
        std::uint32_t count = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
        if (first.empty() || rest.empty() || error != std::errc() ||
            end != rest.data() + rest.size() || count == 0 ||
            first.find_first_of(" \r\t") != std::string_view::npos)
            Fault(hostPath, number, Tr("not a form, a tab and a count from 1 to 4294967295"));
        // Comparing with the form just before is enough to prove the whole list sorted and free of
        // duplicates.
        if (!file.forms.empty() && first == file.forms.back().first)
            Fault(hostPath, number, Format("the form '%1' a second time", {std::string(first)}));
        if (!file.forms.empty() && first < file.forms.back().first)
            Fault(hostPath, number,
                  Format("the form '%1' is not sorted after '%2'",
                         {std::string(first), file.forms.back().first}));
        file.forms.emplace_back(first, count);
    };
    try {
        while (const std::size_t got = input.ReadAt(offset, block.data(), block.size())) {
            offset += got;
            const char* line = block.data();
            const char* const end = line + got;
            while (const char* lf = static_cast<const char*>(
                       std::memchr(line, '\n', static_cast<std::size_t>(end - line)))) {
                const std::string_view here(line, static_cast<std::size_t>(lf - line));
                // A line that lies within one block is taken without a copy. When the LF is the
                // first byte of a block, `here` is empty and just closes the carried line.
                if (carried.empty()) {
                    take(here);
                } else {
                    carried.append(here);
                    take(carried);
                    carried.clear();
                }
                line = lf + 1;
            }
            // What follows the last LF waits for the next block; a block without any LF is added
            // whole.
            carried.append(line, end);
            // This call always throws, as the line is already too long. Without it, a file with no
            // LF would be gathered in memory to its end.
            if (carried.size() > kLongestLine)
                take(carried);
        }
    } catch (const std::system_error& error) {
        throw CountsFileError(hostPath, error.code().message());
    }
    // Write ends every line with LF, so a remainder means a file cut short, whose last count may
    // lack digits.
    if (!carried.empty())
        Fault(hostPath, number + 1, Tr("the last line has no line end"));
    if (number == 0)
        Fault(hostPath, 1, Tr("empty, not a counts file"));
    return file;
}

void CountsFile::RequireHyphens(const std::string& names, const std::string& hostPath) const {
    if (hyphens != names)
        throw CountsFileError(hostPath,
                              Format("counted with the hyphen forms %1, not %2", {hyphens, names}));
}

namespace {

// Stops at the maximum instead of wrapping: 4294967290 and 10 add only 5 and give 4294967295.
std::uint32_t Sum(std::uint32_t a, std::uint32_t b) {
    return a + std::min(b, UINT32_MAX - a);
}

// The sum of two sorted lists of forms, sorted.
std::vector<CountsFile::Form> Merged(std::vector<CountsFile::Form>&& a,
                                     std::vector<CountsFile::Form>&& b) {
    std::vector<CountsFile::Form> sum;
    sum.reserve(a.size() + b.size());
    auto i = a.begin();
    auto j = b.begin();
    // The smaller head goes first, and equal heads become one entry, so the result is again
    // strictly sorted. Once one list runs out, the rest of the other is moved over as it is.
    while (i != a.end() && j != b.end()) {
        if (i->first < j->first) {
            sum.push_back(std::move(*i++));
        } else if (j->first < i->first) {
            sum.push_back(std::move(*j++));
        } else {
            sum.emplace_back(std::move(i->first), Sum(i->second, j->second));
            ++i;
            ++j;
        }
    }
    std::move(i, a.end(), std::back_inserter(sum));
    std::move(j, b.end(), std::back_inserter(sum));
    return sum;
}

}  // namespace

CountsFile CountsFile::Of(const WordCounts& counts, std::string hyphens) {
    CountsFile file;
    file.hyphens = std::move(hyphens);
    file.forms.reserve(counts.Size());
    counts.ForEach([&](std::string_view form, std::uint32_t count) {
        file.forms.emplace_back(std::string(form), count);
    });
    // std::string compares its characters as unsigned bytes, the same order that Read demands.
    std::sort(file.forms.begin(), file.forms.end());
    return file;
}

// Added in pairs, then the pairs in pairs: each form is moved about log2 of the files times.
CountsFile CountsFile::Sum(const std::vector<std::string>& hostPaths) {
    std::vector<CountsFile> files;
    for (const std::string& path : hostPaths) {
        files.push_back(Read(path));
        // The first file is compared with itself and passes; each later one is held to its names.
        files.back().RequireHyphens(files.front().hyphens, path);
    }
    // Five files become three, then two, then one; an odd last one moves on unmerged. The first
    // file stays in front, so its header becomes the result's.
    while (files.size() > 1) {
        std::vector<CountsFile> sums;
        for (std::size_t i = 0; i < files.size(); i += 2) {
            if (i + 1 < files.size())
                files[i].forms = Merged(std::move(files[i].forms), std::move(files[i + 1].forms));
            sums.push_back(std::move(files[i]));
        }
        files = std::move(sums);
    }
    return files.empty() ? CountsFile{} : std::move(files.front());
}

void CountsFile::KeepMostFrequent(std::size_t most) {
    // Past this check, `most` is a valid index into the counts.
    if (forms.size() <= most)
        return;
    std::vector<std::uint32_t> counts;
    counts.reserve(forms.size());
    for (const Form& form : forms)
        counts.push_back(form.second);
    // The count of the first form past `most`, the most frequent first: it and every count
    // below it go.
    std::nth_element(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(most),
                     counts.end(), std::greater<>());
    // With counts 5, 3, 3, 1 and `most` 2 this is 3, so only the form counted 5 stays. Ties at the
    // limit can thus leave fewer than `most`, even none when all counts are equal.
    const std::uint32_t dropped = counts[most];
    std::erase_if(forms, [&](const Form& form) { return form.second <= dropped; });
}

// The names are checked before the table is built, so a file that does not fit costs no more than
// its reading.
std::shared_ptr<const WordCounts> CountsFile::Vocabulary(const std::string& hostPath,
                                                         const std::vector<std::string>& hyphens) {
    const CountsFile file = Read(hostPath);
    file.RequireHyphens(HyphenNames(hyphens), hostPath);
    return std::make_shared<const WordCounts>(file.Counts());
}

WordCounts CountsFile::Counts() const {
    WordCounts counts;
    counts.Reserve(forms.size());
    for (const auto& [form, count] : forms)
        counts.Add(form, count);
    return counts;
}

void CountsFile::Write(std::ostream& out) const {
    std::string text =
        std::string(kFormat) + '\t' + std::to_string(kVersion) + '\t' + hyphens + '\n';
    for (const auto& [form, count] : forms) {
        text += form;
        text += '\t';
        // Ten digits are the most a 32-bit count needs, so to_chars cannot run out of room.
        char digits[16];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
        text += '\n';
        if (text.size() >= kBlock) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
    // Writes what is left below the block size, which for an empty list is the header alone.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
