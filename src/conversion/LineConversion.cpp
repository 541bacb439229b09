/*
 * Filters a file line by line into its output and, when joining across files, finishes a word
 * split at the file's end by reading ahead into the files that follow. CompleteWord queues in
 * taken_ how much of each page it used, and a later ConvertFile takes its record from the front
 * and resumes after that point. Files must therefore be converted in the order in which they are
 * opened for reading ahead, with filter_ carrying its state along.
 */
#include "conversion/LineConversion.h"

#include <system_error>

#include "conversion/FileConversion.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"

namespace {

bool IsBlankLine(const char* line) {
    for (; *line != '\0'; ++line) {
        if (*line != ' ' && static_cast<unsigned char>(*line - '\t') > '\r' - '\t')
            return false;
    }
    return true;
}

// A line of a following file. One that cannot be read ends the stream, closed, and is left to
// its own conversion to meet the error again and report it.
bool ReadFollowing(TextReader& page, char* line) {
    try {
        return page.ReadLine(line, LineFilter::kReadSize) != 0;
    } catch (const std::system_error&) {
        page.Close();
        return false;
    }
}

void Write(TextWriter& output, std::string_view bytes) {
    output.Write(bytes.data(), bytes.size());
}

}  // namespace

LineConversion::LineConversion(const LineFilter& filter, const HyphenForms& forms, Join join)
    : filter_(filter, forms),
      join_(join),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

LineConversion::~LineConversion() = default;

void LineConversion::ConvertFile(TextReader& input, TextWriter& output, ChunkPump& pump,
                                 FollowingInputs& following) {
    char* const line = line_.get();
    if (taken_.empty()) {
        filter_.StartFile();
    } else {
        const Taken taken = std::move(taken_.front());
        taken_.pop_front();
        // A page that changed after the page before read its start is converted whole too, so
        // that nothing of it is lost.
        if (taken.passedOver || !SameFileState(input.Info(), taken.page)) {
            ConvertAlone(input, output, pump);
            return;
        }
        // These reads went through filter_ when the word was completed, so here they are only
        // skipped. If "exam-" was followed by "ple text", then "ple" and its line end went to the
        // earlier output, and rest, "text" with its line end, opens this one.
        for (std::size_t n = 0; n < taken.reads && input.ReadLine(line, LineFilter::kReadSize);)
            ++n;
        Write(output, taken.rest);
        // A page taken whole by a word that goes on into the next one.
        if (!taken_.empty())
            return;
    }
    while (input.ReadLine(line, LineFilter::kReadSize) != 0) {
        pump.PumpOneMessage();
        Write(output, filter_.FilterLine(line));
    }
    if (join_ == Join::AcrossFiles && filter_.JoinPending())
        CompleteWord(output, pump, following);
}

void LineConversion::CompleteWord(TextWriter& output, ChunkPump& pump, FollowingInputs& following) {
    char* const line = line_.get();
    for (std::size_t index = 0;; ++index) {
        TextReader page;
        if (!following.Open(index, page))
            return;
        Taken taken;
        taken.page = page.Info();
        std::size_t blankLines = 0;
        char firstBlank = '\0';
        bool closed = false;
        while (!closed && ReadFollowing(page, line)) {
            pump.PumpOneMessage();
            if (taken.reads == 0 && IsBlankLine(line)) {
                if (blankLines++ == 0)
                    firstBlank = line[0];
            } else if (blankLines > 0) {
                // Leading blank lines are held back until the page proves to have text; only then
                // does the first of them close the join. One read is recorded, so the other blank
                // lines and the text line just read are left to the page's own conversion.
                taken.reads = 1;
                closed = TakeUpToLineEnd(FilterBlankLine(filter_, firstBlank), output, taken);
            } else {
                ++taken.reads;
                closed = TakeUpToLineEnd(filter_.FilterLine(line), output, taken);
            }
        }
        if (!page.IsOpen())
            return;
        taken.passedOver = taken.reads == 0;
        taken_.push_back(std::move(taken));
        if (closed)
            return;
    }
}

bool LineConversion::TakeUpToLineEnd(std::string_view bytes, TextWriter& output, Taken& taken) {
    const std::size_t lineEnd = bytes.find('\n');
    // No line end in the filtered bytes means that this line is hyphenated too, so the word goes
    // on and the whole line belongs to the earlier output.
    if (lineEnd == std::string_view::npos) {
        Write(output, bytes);
        return false;
    }
    Write(output, bytes.substr(0, lineEnd + 1));
    taken.rest = bytes.substr(lineEnd + 1);
    return true;
}

void LineConversion::ConvertAlone(TextReader& input, TextWriter& output, ChunkPump& pump) {
    // Works on a copy, because filter_ holds the join state reached by reading ahead, which the
    // lines of this page must not change.
    HyphenFormFilter page(filter_);
    page.StartFile();
    char* const line = line_.get();
    while (input.ReadLine(line, LineFilter::kReadSize) != 0) {
        pump.PumpOneMessage();
        Write(output, page.FilterLine(line));
    }
}

std::string_view LineConversion::FilterBlankLine(HyphenFormFilter& filter, char first) {
    // The bytes sit in a member because the returned view points into them.
    blankLine_[0] = first;
    blankLine_[1] = '\0';
    return filter.FilterLine(blankLine_);
}
