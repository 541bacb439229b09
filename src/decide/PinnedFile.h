#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decide/HyphenDecision.h"

// The reviewed decisions of one file, by line and words: a run pins the decision of each line-end
// hyphen whose row still holds the words that the hyphen stands between, and decides the others as
// before. A row remembers whether its hyphen's own conversion applied it, so that one table
// serves one run.
class PinnedFile {
public:
    static constexpr std::string_view kRule = "reviewed";

    struct Row {
        std::uint64_t line = 0;  // 1-based input line, as the report counts it
        HyphenDecision::Action action = HyphenDecision::Action::Join;
        std::string left;   // the line's last word with its hyphen, as the report wrote it
        std::string right;  // the next line's first word
        std::uint64_t sourceLine = 0;  // where the row stands in the decisions file
    };

    // A conversion asks at the hyphen's own line (Apply) and at lines that it reads again
    // around a chunk or a file (Look), which must decide as the own line does.
    enum class Use { Apply, Look };

    // `rows` in any order, each hyphen once; a long line may hold several.
    explicit PinnedFile(std::vector<Row> rows);

    // The reviewed decision at `line` of the row there that still matches `left` and `right`. A
    // spreadsheet that put a field in double quotes (doubling the quotes in it) matches too.
    // Safe to call from several threads.
    std::optional<HyphenDecision> Find(std::uint64_t line, std::string_view left,
                                       std::string_view right, Use use) const;

    const std::vector<Row>& Rows() const { return rows_; }
    bool Applied(std::size_t row) const { return applied_[row].load(std::memory_order_relaxed); }

private:
    std::vector<Row> rows_;  // by line
    std::unique_ptr<std::atomic<bool>[]> applied_;
};

// What one file's conversion consults: the rows of the file and, for a word that reads on into
// the following files, those of each following page (by PageChain::Page()). Either may be null.
struct FilePins {
    const PinnedFile* file = nullptr;
    std::function<const PinnedFile*(std::size_t page)> page;
};
