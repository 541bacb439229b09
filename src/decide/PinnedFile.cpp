/*
 * Looks up reviewed rows by line number and by the words on either side of a hyphen. The
 * constructor sorts the rows and pairs them by index with an array of flags, so their order must
 * not change afterwards. Find searches by line, scans the rows that share it, and flags the match
 * when asked with Apply.
 */
#include "decide/PinnedFile.h"

#include <algorithm>

namespace {

// A field that a spreadsheet wrote in double quotes, each quote inside it doubled.
std::optional<std::string> Unquoted(std::string_view field) {
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return std::nullopt;
    std::string plain;
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        if (field[i] == '"') {
            // The closing quote cannot serve as the second half of a doubled one: "a"" is refused,
            // while "a""" gives a and one quote.
            if (i + 2 >= field.size() || field[i + 1] != '"')
                return std::nullopt;
            ++i;
        }
        plain += field[i];
    }
    return plain;
}

bool Matches(std::string_view written, std::string_view actual) {
    // Compared as written first, so a word that itself begins and ends with quotes still matches.
    if (written == actual)
        return true;
    const std::optional<std::string> unquoted = Unquoted(written);
    return unquoted && *unquoted == actual;
}

}  // namespace

PinnedFile::PinnedFile(std::vector<Row> rows)
    : rows_(std::move(rows)), applied_(std::make_unique<std::atomic<bool>[]>(rows_.size())) {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a.line < b.line; });
}

std::optional<HyphenDecision> PinnedFile::Find(std::uint64_t line, std::string_view left,
                                               std::string_view right, Use use) const {
    auto found = std::lower_bound(rows_.begin(), rows_.end(), line,
                                  [](const Row& row, std::uint64_t at) { return row.line < at; });
    while (found != rows_.end() && found->line == line &&
           !(Matches(found->left, left) && Matches(found->right, right)))
        ++found;
    if (found == rows_.end() || found->line != line)
        return std::nullopt;
    // Look leaves the flag alone, so rereading a line does not count its row as applied.
    if (use == Use::Apply)
        applied_[static_cast<std::size_t>(found - rows_.begin())].store(true,
                                                                        std::memory_order_relaxed);
    return HyphenDecision{found->action, kRule, true};
}
