#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/LineFilter.h"
#include "decide/PinnedFile.h"
#include "platform/Translation.h"

// A reviewed decision report read back to be applied: the table that a run writes with its
// report (possibly edited in a spreadsheet, a row's decision changed to join, keep or leave),
// its rows in any order and any subset. The first line names the columns; the columns file,
// line, decision, left and right are read, in whatever order they stand, and the others are
// skipped unread, so that a row costs the same memory however long its line. Rows that decide
// a dash are left to the decider, which keeps every dash as it is.
class PinnedDecisions {
public:
    // A row or header that cannot be read; names the line of the decisions file. Its message
    // is kept as written, with %1, %2, ... for its arguments, for the catalogue to translate;
    // what() gives it in English.
    class Malformed : public std::runtime_error {
    public:
        Malformed(std::uint64_t line, const char* message, std::vector<std::string> arguments = {})
            : std::runtime_error(translation::Filled(message, arguments)),
              line_(line),
              message_(message),
              arguments_(std::move(arguments)) {}
        std::uint64_t Line() const { return line_; }
        const char* Message() const { return message_; }
        const std::vector<std::string>& Arguments() const { return arguments_; }

    private:
        std::uint64_t line_;
        const char* message_;
        std::vector<std::string> arguments_;
    };

    // A field longer than this makes its row malformed: a report's word is at most a read of
    // the line filter, which its escapes and a spreadsheet's quotes may make twice as long, and
    // twice again.
    static constexpr std::size_t kMostFieldBytes = 4 * LineFilter::kReadSize;

    // The decisions file at a host path, which must be a regular file. Throws
    // std::system_error naming the file when it cannot be opened or read, and Malformed.
    static PinnedDecisions Load(const std::string& hostPath);

    // The rows of one file, by the report's name of it; null when there are none.
    const PinnedFile* For(std::string_view file) const;
    std::size_t RowCount() const { return rows_; }

    // What a run did with the rows, once it is over.
    struct Outcome {
        struct Changed {
            std::string file;
            std::uint64_t line;
        };
        std::size_t applied = 0;
        // Rows of files the run read to their end whose hyphen is no longer there, by file and
        // line.
        std::vector<Changed> changed;
        std::size_t elsewhere = 0;  // rows of files that the run did not read
    };
    // `read` holds the files that the run read to their end.
    Outcome Tally(const std::set<std::string>& read) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, PinnedFile, Hash, std::equal_to<>> files_;
    std::size_t rows_ = 0;
};
