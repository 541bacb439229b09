#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "conversion/ConversionOptions.h"
#include "conversion/DecisionTable.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"

class HyphenDecider;
class LinePump;
class TextReader;
class TextWriter;
class WordCounts;

// Converts a file line by line, asking the decider about each line-end hyphen. The line filter
// still does all the work on every line; for a hyphenated line it is given a word set that
// holds the line's key when the hyphen is to stay, and is empty when it is to go. So with the
// filter's own decisions the bytes are the filter's. A line is read ahead, since a decision
// looks at the next line's first word.
class DecidingConversion {
public:
    // `table` may be null: no report.
    DecidingConversion(const ConversionOptions& options, const HyphenDecider& decider,
                       DecisionTable* table);

    // Converts one open input into `output`, or into nothing when `output` is null (a dry
    // run). `name` is the file's name in the report. Read and write errors propagate as
    // std::system_error.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const WordCounts& fileWords, LinePump& pump);

private:
    // Filters the current line and writes it; the decision, if it ended in a hyphen, was
    // already made.
    std::string_view Filter(char* line, TextWriter* output);

    ExceptionWordSet kept_;
    LineFilter filter_;
    const HyphenDecider& decider_;
    DecisionTable* table_;
    std::unique_ptr<char[]> line_;
    std::unique_ptr<char[]> next_;
};
