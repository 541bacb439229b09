#include "decide/HyphenLineConverter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "conversion/LineWords.h"
#include "decide/HyphenDecider.h"
#include "decide/HyphenSite.h"
#include "pipeline/ChunkCuts.h"
#include "pipeline/PageChain.h"
#include "platform/TextFile.h"

namespace {

using Action = HyphenDecision::Action;
using Mark = HyphenFormFilter::Mark;
constexpr std::size_t kReadSize = LineFilter::kReadSize;

// Drops the leading blanks of a NUL-terminated line of `size` bytes, in place, and updates
// `size`. A form feed among them is a page break: it moves to the start of the line's rest,
// after the space that closes the first word, so that it stays where it was in the output
// once that word has joined the line before. With no rest, where the filter would drop it,
// it is taken out and owed (true): the caller writes it after the line.
bool DropLeadingBlanks(char* line, std::size_t& size) {
    std::size_t blanks = 0;
    bool formFeed = false;
    while (LineWords::IsBlank(line[blanks]) && line[blanks] != '\n')
        formFeed |= line[blanks++] == '\f';
    if (blanks == 0)
        return false;
    std::memmove(line, line + blanks, size - blanks + 1);
    size -= blanks;
    if (!formFeed)
        return false;
    auto* space = static_cast<char*>(std::memchr(line, ' ', size));
    if (space == nullptr)
        return true;
    char* rest = space + 1;
    std::memmove(rest + 1, rest, static_cast<std::size_t>(line + size - rest) + 1);
    *rest = '\f';
    ++size;
    return false;
}

// Whether a line whose last byte is `c` leaves the next line alone whatever hyphen forms the
// run takes: an ASCII byte, no hyphen and no equals sign.
bool EndsNoJoin(char c) {
    return static_cast<unsigned char>(c) < 0x80 && c != '-' && c != '=';
}

// The reads of the lead, the piece, what follows it and the following files, in turn, each told
// by its part and with the words of its file, and where it stands for the reviewed decisions.
class Reads {
public:
    enum class Part { Lead, Piece, After, None };
    // The reviewed rows of the read's file and its line there.
    struct Place {
        const PinnedFile* pins = nullptr;
        std::uint64_t line = 0;
    };

    Reads(const HyphenLineConverter::Piece& piece, const WordCounts& fileWords)
        : ranges_{piece.lead, piece.bytes, piece.after},
          chain_(piece.chain),
          words_(&fileWords),
          pins_(piece.pins),
          line_(piece.firstLine) {}

    // The next read into `buffer` and its length; Part::None when there is none. The following
    // files are read only when `intoChain`.
    Part Next(char* buffer, std::size_t& size, const WordCounts*& words, Place& place,
              bool intoChain) {
        words = words_;
        for (; index_ < 3; ++index_, at_ = nullptr) {
            const std::string_view range = ranges_[index_];
            if (at_ == nullptr)
                at_ = range.data();
            if (at_ != range.data() + range.size()) {
                last_ = at_;
                size = TextReader::SplitRead(at_, range.data() + range.size(), buffer, kReadSize);
                const auto part = static_cast<Part>(index_);
                const bool endsLine = buffer[size - 1] == '\n';
                // The lead is the read before the piece's first; a chunk may start in the
                // middle of a long line.
                place = Place{FilePinsOf(), part == Part::Lead && endsLine ? line_ - 1 : line_};
                if (part != Part::Lead && endsLine)
                    ++line_;
                return part;
            }
        }
        size = chain_ != nullptr && intoChain ? chain_->Next(buffer, words) : 0;
        if (size > 0) {
            if (chain_->Page() != page_) {
                page_ = chain_->Page();
                line_ = 1;
                pagePins_ = pins_ != nullptr && pins_->page ? pins_->page(page_) : nullptr;
            }
            place = Place{pagePins_, line_};
            if (buffer[size - 1] == '\n')
                ++line_;
            return Part::After;
        }
        buffer[0] = '\0';
        return Part::None;
    }

    // At the end of a file: the rest of the piece when it holds blank lines and nothing else,
    // passed over; empty otherwise. Blank lines beyond what a chunk reads after its end come
    // in a piece of their own, which passes nothing over.
    std::string_view PassBlankRest() {
        if (index_ != static_cast<std::size_t>(Part::Piece) || !ranges_[2].empty())
            return {};
        const std::string_view range = ranges_[index_];
        const char* const from = at_ == nullptr ? range.data() : at_;
        const std::string_view rest(from,
                                    static_cast<std::size_t>(range.data() + range.size() - from));
        if (rest.empty() || rest.find_first_not_of(" \t\r\n") != rest.npos)
            return {};
        at_ = range.data() + range.size();
        return rest;
    }

    // After the read of a page's blank line (IsBlankRead): when the next read of the same range
    // is a whole line that starts with a form feed and holds text, the raw bytes of the blank
    // line. Nothing otherwise. A chunk never ends between the two (KeepPageBreakWhole).
    std::optional<std::string_view> BlankLineBeforeFormFeed() const {
        if (index_ >= 3 || last_ == nullptr || !IsBlankRead(last_, at_))
            return std::nullopt;
        const std::string_view range = ranges_[index_];
        const char* const end = range.data() + range.size();
        if (at_ == end || !StartsWithFormFeed(at_, end))
            return std::nullopt;
        const char* const readEnd = TextReader::ReadEnd(at_, end, kReadSize);
        const std::string_view next(at_, static_cast<std::size_t>(readEnd - at_));
        // Text after the form feed, with a line end in its output after the word that joins:
        // a rest after a space, or an end that joins nothing.
        const std::size_t first = next.find_first_not_of(" \t\f\v\r\n", next.find('\f'));
        if (next.back() != '\n' || first == next.npos)
            return std::nullopt;
        const std::size_t last = next.find_last_not_of(" \t\f\v\r\n");
        if (next.find(' ', first) > last && !EndsNoJoin(next[last]))
            return std::nullopt;
        return std::string_view(last_, static_cast<std::size_t>(at_ - last_));
    }

private:
    const PinnedFile* FilePinsOf() const { return pins_ != nullptr ? pins_->file : nullptr; }

    std::string_view ranges_[3];
    PageChain* chain_;
    const WordCounts* words_;
    const FilePins* pins_;
    std::uint64_t line_;  // of the next read
    std::size_t page_ = static_cast<std::size_t>(-1);
    const PinnedFile* pagePins_ = nullptr;
    std::size_t index_ = 0;
    const char* at_ = nullptr;
    const char* last_ = nullptr;  // where the last read of the ranges began
};

}  // namespace

HyphenLineConverter::HyphenLineConverter(const ConversionOptions& options,
                                         const HyphenDecider& decider, const HyphenForms& forms)
    : filter_(LineFilter(options, kept_), forms),
      blankFilter_(LineFilter(options, kept_), forms),
      decider_(decider),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)),
      next_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)),
      blank_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

void HyphenLineConverter::Convert(const Piece& piece, const std::string& name,
                                  const WordCounts& fileWords, bool report, Result& result) {
    using Part = Reads::Part;
    filter_.StartFile();
    const std::size_t raw = piece.bytes.size();
    if (result.capacity < 4 * raw) {
        // Rounded up, so that pieces a few bytes longer than the last do not each take a new
        // buffer, whose pages the kernel would then have to clear again.
        result.capacity = std::bit_ceil(4 * raw);
        result.output = std::make_unique_for_overwrite<char[]>(result.capacity);
    }
    result.outputSize = 0;
    result.rows.clear();
    result.tookChain = false;
    result.chainOutput.clear();
    result.lastDecision = {};
    result.trailingBlanks = 0;
    char* output = result.output.get();
    Reads reads(piece, fileWords);
    // A read as the filter is to see it; its line end is that of the raw read.
    const auto next = [&](char* buffer, std::size_t& size, bool& endsLine, Mark& mark,
                          const WordCounts*& words, Reads::Place& place, bool intoChain) {
        const Part part = reads.Next(buffer, size, words, place, intoChain);
        endsLine = size > 0 && buffer[size - 1] == '\n';
        mark = filter_.Prepare(buffer);
        if (!filter_.OnlyAscii())
            size = std::strlen(buffer);
        return part;
    };
    // Filtered bytes of the following files go into this output up to the line end that
    // closes the joined word.
    bool taking = false;
    const auto take = [&](std::string_view bytes) {
        const std::size_t lineEnd = bytes.find('\n');
        taking = lineEnd == bytes.npos;
        bytes = bytes.substr(0, taking ? bytes.size() : lineEnd + 1);
        const std::size_t at = result.chainOutput.size();
        result.chainOutput.resize(at + 2 * bytes.size());
        result.chainOutput.resize(
            at + TextWriter::ToDiskLineEnds(bytes.data(), bytes.size(), &result.chainOutput[at]));
    };
    // Pages that each only go on with the word would otherwise take all the pages after them
    // again, each.
    const auto takenAway = [&] {
        return piece.leftOut &&
               std::memchr(result.output.get(), '\n',
                           static_cast<std::size_t>(output - result.output.get())) == nullptr;
    };
    // A page's blank lines after a word split at its last line with text: they close no
    // paragraph, and follow what the word takes of the pages after it.
    std::string_view trailing;
    // A page's blank line passed over before a form feed, written once the joined word's line
    // is; and a form feed taken off a line that held only the word's rest, with the part of
    // that line: written after the line that closes the word where it is the piece's, taken on
    // where it is the following files', and left to the next piece where that piece holds it.
    std::string_view deferred;
    Part formFeedOwed = Part::None;
    // Raw blank lines through the filter, each as it would write it.
    const auto filterBlanks = [&](std::string_view lines, auto&& use) {
        blankFilter_.StartFile();
        for (const char* at = lines.data(); at != lines.data() + lines.size();) {
            TextReader::SplitRead(at, lines.data() + lines.size(), blank_.get(), kReadSize);
            use(blankFilter_.Filter(blank_.get(), blankFilter_.Prepare(blank_.get())));
        }
    };
    const auto write = [&](std::string_view out) {
        output += TextWriter::ToDiskLineEnds(out.data(), out.size(), output);
    };
    std::size_t size = 0;
    bool endsLine = false;
    Mark mark = Mark::None;
    const WordCounts* words = nullptr;
    Reads::Place place;
    Part part = next(line_.get(), size, endsLine, mark, words, place, false);
    std::uint64_t lineNumber = 1;
    // The row whose result waits for the next line's output, where the joined word ends.
    std::optional<DecisionRow> open;
    while (part != Part::None && (part != Part::After || open || taking)) {
        const std::string_view content = LineWords::Content(line_.get());
        const bool hyphenated = mark != Mark::Ordinary && !content.empty() && content.back() == '-';
        std::size_t nextSize = 0;
        bool nextEndsLine = false;
        Mark nextMark = Mark::None;
        const WordCounts* nextWords = nullptr;
        Reads::Place nextPlace;
        // The line filter's own decisions join a hyphen with a blank line after it, as always.
        if (hyphenated && part == Part::Piece && piece.chain != nullptr && trailing.empty() &&
            decider_.MovesIndentedWords() && !takenAway())
            trailing = reads.PassBlankRest();
        Part nextPart = next(next_.get(), nextSize, nextEndsLine, nextMark, nextWords, nextPlace,
                             hyphenated || taking);
        // "be-", a blank line, "\fgins": a book's page that ends in a blank line after a word
        // split at its last line with text. The word joins the next page's first word, and the
        // blank line follows the line that closes it.
        std::string_view blank;
        Part blankPart = Part::None;
        if (hyphenated && part != Part::After && nextPart != Part::None && nextEndsLine &&
            decider_.MovesIndentedWords() && LineWords::Content(next_.get()).empty())
            if (const auto found = reads.BlankLineBeforeFormFeed()) {
                blank = *found;
                blankPart = nextPart;
                nextPart =
                    next(next_.get(), nextSize, nextEndsLine, nextMark, nextWords, nextPlace, true);
            }

        std::optional<HyphenDecision> decision;
        HyphenSite site;
        if (hyphenated) {
            site =
                HyphenSite::Of(content, nextPart == Part::None ? std::string_view()
                                                               : LineWords::Content(next_.get()));
            const auto use = part == Part::Piece ? PinnedFile::Use::Apply : PinnedFile::Use::Look;
            if (part == Part::Lead && piece.leadDecision)
                decision = piece.leadDecision;
            else if (place.pins != nullptr)
                decision = place.pins->Find(place.line, site.end.word, site.rightWord, use);
            if (!decision)
                decision = decider_.Decide(site, *words);
            if (mark == Mark::Soft && decision->action == Action::Keep)
                decision = HyphenDecision{Action::Join, "soft", true};
        }
        if (!kept_.IsEmpty())
            kept_.Clear();
        if (decision && (decision->action == Action::Keep || decision->action == Action::Leave))
            kept_.Add(site.end.word);
        const bool reported = report && decision && part == Part::Piece;
        DecisionRow row;
        if (reported)
            row = {name,
                   lineNumber,
                   *decision,
                   std::string(site.end.word),
                   std::string(site.rightWord),
                   {}};

        const std::string_view out = filter_.Filter(line_.get(), mark);
        const bool joins =
            decision && (decision->action == Action::Join || decision->action == Action::Keep);
        const bool leaves = decision && decision->action == Action::Leave;
        if (leaves)
            filter_.StartFile();
        // Where the joined word's line ends: what waits for it follows, before the rest of the
        // page's first line.
        const std::size_t lineEnd = out.find('\n');
        if (part == Part::Piece) {
            if (lineEnd != out.npos && (!deferred.empty() || formFeedOwed != Part::None)) {
                const std::size_t first = lineEnd + 1;
                write(out.substr(0, first));
                if (!deferred.empty())
                    filterBlanks(deferred, write);
                if (formFeedOwed != Part::None)
                    write("\f");
                write(out.substr(first));
                deferred = {};
                formFeedOwed = Part::None;
            } else {
                write(out);
            }
            if (leaves)
                write("\n");
        } else if (taking) {
            take(out);
            if (taking && leaves)
                take("\n");
            if (!taking && formFeedOwed != Part::None) {
                result.chainOutput += '\f';
                formFeedOwed = Part::None;
            }
        } else if (lineEnd != out.npos && formFeedOwed == Part::After) {
            formFeedOwed = Part::None;  // the next piece holds its line
        }
        if (open) {
            open->result += out.substr(0, lineEnd);
            result.rows.push_back(std::move(*open));
            open.reset();
        }
        if (part == Part::Piece && nextPart != Part::Piece) {
            result.lastDecision = decision.value_or(HyphenDecision{});
            // The last line of the file: a word left open reads on into the following files.
            result.tookChain =
                nextPart == Part::After && piece.chain != nullptr && filter_.JoinPending();
            taking = result.tookChain && !takenAway();
        }
        if (joins && nextPart != Part::None && decider_.MovesIndentedWords())
            if (DropLeadingBlanks(next_.get(), nextSize))
                formFeedOwed = nextPart;
        if (reported && joins) {
            row.result = std::string(LineWords::LastWord(out));
            open = std::move(row);
        } else if (reported) {
            row.result = row.left;
            result.rows.push_back(std::move(row));
        }

        if (blankPart == Part::Piece) {
            if (joins)
                deferred = blank;
            else
                filterBlanks(blank, write);
            ++lineNumber;
        }
        if (endsLine && part == Part::Piece)
            ++lineNumber;
        std::swap(line_, next_);
        part = nextPart;
        size = nextSize;
        endsLine = nextEndsLine;
        mark = nextMark;
        words = nextWords;
        place = nextPlace;
    }
    if (open)
        result.rows.push_back(std::move(*open));
    // Its word joined on into the next piece: no byte is lost.
    if (!deferred.empty())
        filterBlanks(deferred, write);
    if (formFeedOwed == Part::Piece)
        write("\f");
    if (!trailing.empty()) {
        if (result.tookChain)
            filterBlanks(trailing, take);  // after what the word took
        else
            filterBlanks(trailing, write);
        result.trailingBlanks = trailing.size();
    }
    result.outputSize = static_cast<std::size_t>(output - result.output.get());
    result.lineEnds =
        lineNumber - 1 +
        static_cast<std::uint64_t>(std::count(trailing.begin(), trailing.end(), '\n'));
}
