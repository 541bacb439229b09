#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/ExceptionWordSet.h"
#include "conversion/HyphenFormFilter.h"
#include "conversion/LineFilter.h"
#include "decide/DecisionRows.h"
#include "decide/HyphenDecision.h"
#include "decide/PinnedFile.h"

class HyphenDecider;
class PageChain;
class WordCounts;

// Converts lines, asking the decider about each line-end hyphen. The line filter still does
// all the work on every line; for a hyphenated line it is given a word set that holds the
// line's key when the hyphen is to stay, and is empty when it is to go. So with the filter's
// own decisions the bytes are the filter's. A line is read ahead, since a decision looks at
// the next line's first word. The run's hyphen forms are seen as "-", save that a soft hyphen
// is never kept: its word is joined.
//
// It works on a piece of a file's raw bytes (whole lines, as on disk), given the read before
// the piece and up to two reads after it, so that pieces can be converted apart and give
// together what the whole file gives. Across files, the last piece of a file reads on into the
// following files as the line filter reads on within a file. A reviewed decision pinned at a
// line (PinnedFile) is taken in place of the decider's.
class HyphenLineConverter {
public:
    struct Piece {
        std::string_view lead;   // raw bytes of the read before, empty at the start of a file
        std::string_view bytes;  // raw bytes of whole reads
        std::string_view after;  // raw bytes of up to two reads after, empty at the end
        // For a lead that is the last read of the file before: the decision made there.
        std::optional<HyphenDecision> leadDecision;
        // At a file's end: the following files, into which a word joined at the end reads on.
        PageChain* chain = nullptr;
        // The reviewed decisions to pin, if any, and the line of the piece's first read.
        const FilePins* pins = nullptr;
        std::uint64_t firstLine = 1;
        // The output up to its first line end is left out (the file before took it): while it
        // holds none, what the word would take of the following files is left out too.
        bool leftOut = false;
    };
    struct Result {
        // Disk line ends; a read of r raw bytes gives at most 4r, so the buffer grows to four
        // times the piece and is kept for the next.
        std::unique_ptr<char[]> output;
        std::size_t outputSize = 0;
        std::size_t capacity = 0;
        std::vector<DecisionRow> rows;  // lines counted from 1 at the piece's start
        std::uint64_t lineEnds = 0;     // line ends in the piece
        // With Piece::chain: whether the word joined at the end read on into the following
        // files, what it took of them up to the line end that closes it (disk line ends;
        // nothing when that would be left out), and the decision about the piece's last line,
        // which the next file starts from.
        bool tookChain = false;
        std::string chainOutput;
        HyphenDecision lastDecision;
        // With Piece::chain: the raw bytes of the blank lines that end the piece after a word
        // split at its last line with text. They are written after what the word took of the
        // following files, or after the line when it took nothing.
        std::size_t trailingBlanks = 0;
    };
    HyphenLineConverter(const ConversionOptions& options, const HyphenDecider& decider,
                        const HyphenForms& forms = HyphenForms());
    HyphenLineConverter(const HyphenLineConverter&) = delete;
    HyphenLineConverter& operator=(const HyphenLineConverter&) = delete;

    // Replaces what `result` held. `name` is the file's name in the rows; `report` false leaves
    // the rows out.
    void Convert(const Piece& piece, const std::string& name, const WordCounts& fileWords,
                 bool report, Result& result);

private:
    ExceptionWordSet kept_;
    HyphenFormFilter filter_;
    // Blank lines written apart from where they were, each as the filter writes it alone.
    HyphenFormFilter blankFilter_;
    const HyphenDecider& decider_;
    std::unique_ptr<char[]> line_;
    std::unique_ptr<char[]> next_;
    std::unique_ptr<char[]> blank_;
};
