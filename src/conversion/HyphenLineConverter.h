#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/DecisionTable.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/LineFilter.h"

class HyphenDecider;
class WordCounts;

// Converts lines, asking the decider about each line-end hyphen. The line filter still does
// all the work on every line; for a hyphenated line it is given a word set that holds the
// line's key when the hyphen is to stay, and is empty when it is to go. So with the filter's
// own decisions the bytes are the filter's. A line is read ahead, since a decision looks at
// the next line's first word.
//
// It works on a piece of a file's raw bytes (whole lines, as on disk), given the read before
// the piece and up to two reads after it, so that pieces can be converted apart and give
// together what the whole file gives.
class HyphenLineConverter {
public:
    struct Piece {
        std::string_view lead;   // raw bytes of the read before, empty at the start of a file
        std::string_view bytes;  // raw bytes of whole reads
        std::string_view after;  // raw bytes of up to two reads after, empty at the end
    };
    struct Result {
        // Disk line ends; a read of r raw bytes gives at most 4r, so the buffer grows to four
        // times the piece and is kept for the next.
        std::unique_ptr<char[]> output;
        std::size_t outputSize = 0;
        std::size_t capacity = 0;
        std::vector<DecisionTable::Row> rows;  // lines counted from 1 at the piece's start
        std::uint64_t lineEnds = 0;            // line ends in the piece
    };

    HyphenLineConverter(const ConversionOptions& options, const HyphenDecider& decider);
    HyphenLineConverter(const HyphenLineConverter&) = delete;
    HyphenLineConverter& operator=(const HyphenLineConverter&) = delete;

    // Replaces what `result` held. `name` is the file's name in the rows; `report` false leaves
    // the rows out.
    void Convert(const Piece& piece, const std::string& name, const WordCounts& fileWords,
                 bool report, Result& result);

private:
    ExceptionWordSet kept_;
    LineFilter filter_;
    const HyphenDecider& decider_;
    std::unique_ptr<char[]> line_;
    std::unique_ptr<char[]> next_;
};
