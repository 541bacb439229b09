#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/ConversionOptions.h"

class ExceptionWordSet;

// Turns each line read from an input file into the bytes for the output file: removes the
// hyphen that splits a word at a line end and joins the halves, keeps the hyphen of exception
// words, and applies the leading-blank and space-run clean-ups. Works in place in the caller's
// line buffer and allocates nothing.
class LineFilter {
public:
    // The run's one line buffer, and the read size that leaves room for an added line end.
    static constexpr std::size_t kBufferSize = 5200;
    static constexpr std::size_t kReadSize = 5120;

    // A negative column limit counts as 0: DeleteUpToColumn then deletes every leading blank,
    // as DeleteAll does, and the text never starts inside the line's first word.
    LineFilter(const ConversionOptions& options, const ExceptionWordSet& words);

    // Before the first line of every input file.
    void StartFile() { joinPending_ = false; }

    // `line` is NUL-terminated, at most 5119 bytes of which only the last may be a line end,
    // in a buffer with room for one more byte. Returns the bytes to write, which lie in that
    // buffer. A NUL inside the line ends its content. The buffer is left holding only the
    // returned bytes, not a NUL-terminated line.
    std::string_view FilterLine(char* line);

    bool JoinPending() const { return joinPending_; }
    const ConversionOptions& Options() const { return options_; }

    // Replaces trailing blanks by NUL, never removing the first byte; returns the new length.
    static std::size_t TrimTrailingBlanks(char* line, std::size_t length);
    // Collapses each run of spaces in [begin, begin + length) into one; returns the new length.
    static std::size_t CollapseSpaceRuns(char* begin, std::size_t length);

private:
    // The key of a hyphenated text: its bytes after the last blank, final hyphen included.
    static std::string_view LastWord(const char* text, std::size_t length);

    ConversionOptions options_;
    const ExceptionWordSet& words_;
    bool joinPending_ = false;
};
