#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/HyphenFormFilter.h"

#include "pipeline/FollowingInputs.h"

class ChunkPump;
class TextReader;
class TextWriter;

// The oracle for the hyphen forms and the joins across files: files converted one line at a
// time through the hyphen forms and the line filter, as the program did before all its ways
// went through the pipeline; the deciding converter with the filter's own decisions must give
// its bytes.
//
// Across files, the run's files form one stream for joining. When a file's last line is
// hyphenated, its conversion reads on into the following files up to the line end that closes
// the joined word and writes that into its own output, which is then complete; the following
// file's output later starts after those reads. So the completed word stays in the earlier
// output and is taken out of the later one, and every output is finished in the run's order.
// A page without text (no line, or blank lines only) is converted on its own and passes the
// join on to the next page; a blank line that opens a page with text closes the join, as a
// blank line does within a file. The last file of the run ends as the filter ends a file.
class LineByLine {
public:
    enum class Join { WithinFile, AcrossFiles };

    LineByLine(const LineFilter& filter, const HyphenForms& forms, Join join);
    LineByLine(const LineByLine&) = delete;
    LineByLine& operator=(const LineByLine&) = delete;
    ~LineByLine();

    // Reads `input` to its end and writes its conversion to `output`, pumping once a line.
    // Read and write errors propagate as std::system_error.
    void ConvertFile(TextReader& input, TextWriter& output, ChunkPump& pump,
                     FollowingInputs& following);

    // The next file of the run is not converted: what was read of it for a word is forgotten.
    void BreakStream() { taken_.clear(); }

private:
    // What the conversion of an earlier file took of a following file.
    struct Taken {
        bool passedOver = false;  // a page without text, converted on its own
        std::size_t reads = 0;    // reads that went into the earlier output
        std::string rest;         // what the last of them gave after the line end
        struct stat page {};      // the file's state when they were read
    };

    // Reads on into the following files for the rest of the word that ends `output` open.
    void CompleteWord(TextWriter& output, ChunkPump& pump, FollowingInputs& following);
    // Filtered bytes of a following file: the earlier output takes them up to the line end that
    // closes the word; true once it has.
    static bool TakeUpToLineEnd(std::string_view bytes, TextWriter& output, Taken& taken);
    void ConvertAlone(TextReader& input, TextWriter& output, ChunkPump& pump);

    HyphenFormFilter filter_;
    const Join join_;
    std::deque<Taken> taken_;  // for the following files, the next first
    std::unique_ptr<char[]> line_;
};
