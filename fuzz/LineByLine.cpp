#include "LineByLine.h"

#include "pipeline/ChunkPump.h"
#include "pipeline/PageChain.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"

namespace {

void Write(TextWriter& output, std::string_view bytes) {
    output.Write(bytes.data(), bytes.size());
}

}  // namespace

LineByLine::LineByLine(const LineFilter& filter, const HyphenForms& forms, Join join)
    : filter_(filter, forms),
      join_(join),
      line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

LineByLine::~LineByLine() = default;

void LineByLine::ConvertFile(TextReader& input, TextWriter& output, ChunkPump& pump,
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

void LineByLine::CompleteWord(TextWriter& output, ChunkPump& pump, FollowingInputs& following) {
    PageChain chain(following);
    char* const line = line_.get();
    const WordCounts* noWords = nullptr;
    // taken_ holds nothing yet: each following file takes its entry when its conversion starts.
    while (chain.Next(line, noWords) != 0) {
        pump.PumpOneMessage();
        // The pages that gave no read were passed over.
        while (taken_.size() < chain.Page())
            taken_.push_back(Taken{true, 0, {}, {}});
        if (taken_.size() == chain.Page())
            taken_.push_back(Taken{false, 0, {}, chain.PageInfo()});
        Taken& taken = taken_.back();
        ++taken.reads;
        if (TakeUpToLineEnd(filter_.FilterLine(line), output, taken))
            return;
    }
    // A page that cannot be read is left to its own conversion, whole.
    if (chain.ReadFailed() && taken_.size() == chain.Page() + 1)
        taken_.pop_back();
}

bool LineByLine::TakeUpToLineEnd(std::string_view bytes, TextWriter& output, Taken& taken) {
    const std::size_t lineEnd = bytes.find('\n');
    if (lineEnd == std::string_view::npos) {
        Write(output, bytes);
        return false;
    }
    Write(output, bytes.substr(0, lineEnd + 1));
    taken.rest = bytes.substr(lineEnd + 1);
    return true;
}

void LineByLine::ConvertAlone(TextReader& input, TextWriter& output, ChunkPump& pump) {
    HyphenFormFilter page(filter_);
    page.StartFile();
    char* const line = line_.get();
    while (input.ReadLine(line, LineFilter::kReadSize) != 0) {
        pump.PumpOneMessage();
        Write(output, page.FilterLine(line));
    }
}
