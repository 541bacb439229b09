/*
 * Convert takes the lines of a piece one by one, steers the line filter through kept_, the word
 * set it consults, and gathers output bytes and decision rows in the result. Two buffers take
 * turns: line_ is filtered while next_ holds the read after it, which the decision needs, and they
 * swap at the end of each round. The read before the piece is filtered too, but only to set up the
 * join state.
 */
#include "conversion/HyphenLineConverter.h"

#include <cstring>
#include <optional>
#include <utility>

#include "conversion/HyphenDecider.h"
#include "conversion/HyphenSite.h"
#include "conversion/LineWords.h"
#include "platform/TextFile.h"

namespace {

using Action = HyphenDecision::Action;
constexpr std::size_t kReadSize = LineFilter::kReadSize;

// Drops the leading blanks of a NUL-terminated line of `size` bytes, in place; returns the
// new size.
std::size_t DropLeadingBlanks(char* line, std::size_t size) {
    std::size_t blanks = 0;
    // The stop at the line end keeps a blank line a line: one of two spaces shrinks to its bare
    // line end, not to nothing.
    while (LineWords::IsBlank(line[blanks]) && line[blanks] != '\n')
        ++blanks;
    if (blanks > 0)
        std::memmove(line, line + blanks, size - blanks + 1);
    return size - blanks;
}

// The reads of the lead, the piece and what follows it, in turn, each told by its part.
class Reads {
public:
    // The order must match ranges_, since Next casts its index to a Part.
    enum class Part { Lead, Piece, After, None };

    explicit Reads(const HyphenLineConverter::Piece& piece)
        : ranges_{piece.lead, piece.bytes, piece.after} {}

    // The next read into `buffer` and its length; Part::None when there is none.
    Part Next(char* buffer, std::size_t& size) {
        for (; index_ < 3; ++index_, at_ = nullptr) {
            const std::string_view range = ranges_[index_];
            if (at_ == nullptr)
                at_ = range.data();
            if (at_ != range.data() + range.size()) {
                size = TextReader::SplitRead(at_, range.data() + range.size(), buffer, kReadSize);
                return static_cast<Part>(index_);
            }
        }
        buffer[0] = '\0';
        size = 0;
        return Part::None;
    }

private:
    std::string_view ranges_[3];
    std::size_t index_ = 0;
    const char* at_ = nullptr;
};

}  // namespace

HyphenLineConverter::HyphenLineConverter(const ConversionOptions& options,
                                         const HyphenDecider& decider)
    : filter_(options, kept_),
      decider_(decider),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)),
      next_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

void HyphenLineConverter::Convert(const Piece& piece, const std::string& name,
                                  const WordCounts& fileWords, bool report, Result& result) {
    using Part = Reads::Part;
    // A join left by the previous call must not reach this piece. Whether one is open at its first
    // line follows from the lead alone, as each filtered line sets the join state anew.
    filter_.StartFile();
    if (result.capacity < 4 * piece.bytes.size()) {
        result.capacity = 4 * piece.bytes.size();
        result.output = std::make_unique_for_overwrite<char[]>(result.capacity);
    }
    result.outputSize = 0;
    result.rows.clear();
    char* output = result.output.get();
    Reads reads(piece);
    std::size_t size = 0;
    Part part = reads.Next(line_.get(), size);
    std::uint64_t lineNumber = 1;
    // The row whose result waits for the next line's output, where the joined word ends.
    std::optional<DecisionTable::Row> open;
    while (part != Part::None && (part != Part::After || open)) {
        const bool endsLine = size > 0 && line_[size - 1] == '\n';
        std::size_t nextSize = 0;
        const Part nextPart = reads.Next(next_.get(), nextSize);
        const std::string_view content = LineWords::Content(line_.get());

        std::optional<HyphenDecision> decision;
        HyphenSite site;
        if (!content.empty() && content.back() == '-') {
            site =
                HyphenSite::Of(content, nextPart == Part::None ? std::string_view()
                                                               : LineWords::Content(next_.get()));
            decision = decider_.Decide(site, fileWords);
        }
        // kept_ may hold nothing but this line's key: the filter keeps a final hyphen when it
        // finds the last word there and removes it otherwise.
        if (!kept_.IsEmpty())
            kept_.Clear();
        if (decision && (decision->action == Action::Keep || decision->action == Action::Leave))
            kept_.Add(site.end.word);
        const bool reported = report && decision && part == Part::Piece;
        DecisionTable::Row row;
        // The words are copied before filtering, because their views point into buffers that the
        // filter and DropLeadingBlanks change in place.
        if (reported)
            row = {name,
                   lineNumber,
                   *decision,
                   std::string(site.end.word),
                   std::string(site.rightWord),
                   {}};

        const std::string_view out = filter_.FilterLine(line_.get());
        const bool leaves = decision && decision->action == Action::Leave;
        // The filter has opened a join and given no line end. The join is dropped here and the
        // line end written below, so "well-" stays a line of its own.
        if (leaves)
            filter_.StartFile();
        if (part == Part::Piece) {
            output += TextWriter::ToDiskLineEnds(out.data(), out.size(), output);
            if (leaves)
                output += TextWriter::ToDiskLineEnds("\n", 1, output);
        }
        // For "exam-" joined with "ple text" the row holds "exam", and this output is "ple", a
        // line end and "text"; the part before the line end completes "example". Pushing the row
        // before a new one is made keeps the rows in line order.
        if (open) {
            open->result += out.substr(0, out.find('\n'));
            result.rows.push_back(std::move(*open));
            open.reset();
        }
        if (decision) {
            const Action action = decision->action;
            const bool joins = action == Action::Join || action == Action::Keep;
            // The filter closes a joined word at the first space of the next line, so an indent
            // left in place would put the line end before "ple" instead of after it.
            if (joins && nextPart != Part::None && decider_.MovesIndentedWords())
                nextSize = DropLeadingBlanks(next_.get(), nextSize);
            if (reported && joins) {
                row.result = std::string(LineWords::LastWord(out));
                open = std::move(row);
            } else if (reported) {
                row.result = row.left;
                result.rows.push_back(std::move(row));
            }
        }

        // A line longer than one read counts once, at the read that holds its line end.
        if (endsLine && part == Part::Piece)
            ++lineNumber;
        std::swap(line_, next_);
        part = nextPart;
        size = nextSize;
    }
    if (open)
        result.rows.push_back(std::move(*open));
    result.outputSize = static_cast<std::size_t>(output - result.output.get());
    result.lineEnds = lineNumber - 1;
}
