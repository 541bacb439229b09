#pragma once

#include <memory>
#include <string_view>

#include "conversion/HyphenFormFilter.h"

class LinePump;
class TextReader;
class TextWriter;

// Converts files one line at a time through the hyphen forms and the line filter: the way of
// the opt-in features, while the default way goes in chunks (FileConversion).
//
// Across files, the run's files form one stream for joining. A file whose last line is
// hyphenated keeps its output open; the next file's lines then go on filling it up to the line
// end that closes the joined word, so the completed word stays in the earlier output and is
// taken out of the later one. A page without text (no line, or blank lines only) is converted
// on its own and passes the join on to the next page; blank lines that open a page with text
// close the join as a blank line does within a file.
class LineConversion {
public:
    enum class Join { WithinFile, AcrossFiles };

    LineConversion(const LineFilter& filter, const HyphenForms& forms, Join join);
    LineConversion(const LineConversion&) = delete;
    LineConversion& operator=(const LineConversion&) = delete;
    ~LineConversion();

    // Reads `input` to its end and writes its conversion, pumping once a line. The output is
    // closed here, or kept while its last word waits for the next file. Read and write errors
    // propagate as std::system_error.
    void ConvertFile(TextReader& input, std::unique_ptr<TextWriter> output, LinePump& pump);

    // Closes the output that waits for the rest of a word, as it stands: its hyphen removed,
    // no final line end. For the end of the run, and for a file that breaks the stream.
    void EndJoin();

private:
    // Writes filtered bytes: to the waiting output up to the line end that closes its word,
    // the rest to `output`.
    void Write(std::string_view bytes, TextWriter& output);

    // A blank line comes out of the filter as its first byte alone would: the rest is trimmed.
    std::string_view FilterBlankLine(HyphenFormFilter& filter, char first);

    HyphenFormFilter filter_;
    const Join join_;
    std::unique_ptr<TextWriter> waiting_;
    std::unique_ptr<char[]> line_;
    char blankLine_[3];  // room for the line end the filter adds
};
