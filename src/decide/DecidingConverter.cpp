#include "decide/DecidingConverter.h"

#include <cstring>
#include <utility>

#include "pipeline/Chunk.h"
#include "pipeline/ChunkCuts.h"
#include "pipeline/PageChain.h"
#include "pipeline/Pipeline.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"

DecidingConverter::DecidingConverter(const ConversionOptions& options, const HyphenDecider& decider,
                                     DecisionRows* rows, const HyphenForms& forms)
    : options_(options), decider_(decider), forms_(forms), rows_(rows) {}

DecidingConverter::~DecidingConverter() = default;

void DecidingConverter::ConvertFile(Pipeline& pipeline, TextReader& input, TextWriter* output,
                                    const std::string& name, const WordCounts& fileWords,
                                    ChunkPump& pump, PageChain* chain, const FilePins& pins) {
    std::optional<Carry> carry;
    if (!carries_.empty()) {
        carry = std::move(carries_.front());
        carries_.pop_front();
    }
    // A page without text is converted on its own and passes the join on to the page after it;
    // so is a page that changed after the page before read its start, which then loses nothing.
    if (carry && (carry->passedOver || !SameFileState(input.Info(), carry->page))) {
        carry.reset();
        chain = nullptr;
    }
    // The output of a page that starts a word of the page before leaves out what that page's
    // output took, up to the first line end.
    const bool leaveOut = carry.has_value();
    file_ = FileState{&name, &fileWords, chain, pins, std::move(carry), leaveOut, 0};
    pipeline.Run(input, output, *this, pump);
}

void DecidingConverter::Prepare(const Room& room) {
    // Made here, on the running thread: a worker's first allocation would give it a heap
    // arena of its own.
    while (converters_.size() < room.threads)
        converters_.push_back(std::make_unique<HyphenLineConverter>(options_, decider_, forms_));
    if (results_.size() < room.slots)
        results_.resize(room.slots);
}

void DecidingConverter::Convert(const Chunk& chunk, unsigned thread, std::size_t slot) {
    const bool first = chunk.number == 0;
    HyphenLineConverter::Piece piece{chunk.lead,
                                     chunk.bytes,
                                     chunk.after,
                                     std::nullopt,
                                     chunk.last ? file_.chain : nullptr,
                                     &file_.pins,
                                     chunk.firstLine,
                                     first && file_.leaveOut};
    if (first && file_.carry) {
        piece.lead = file_.carry->lead;
        piece.leadDecision = file_.carry->decision;
    }
    converters_[thread]->Convert(piece, *file_.name, *file_.words, rows_ != nullptr,
                                 results_[slot]);
}

void DecidingConverter::Take(const Chunk& chunk, std::size_t slot, TextWriter* output) {
    HyphenLineConverter::Result& result = results_[slot];
    Write(output, result.output.get(), result.outputSize);
    if (result.tookChain) {
        Write(output, result.chainOutput.data(), result.chainOutput.size());
        const PageChain& chain = *file_.chain;
        carries_.assign(chain.PassedOver(), Carry{{}, {}, {}, true});
        // The next file starts from the line that the word reads on from.
        const char* const end = chunk.bytes.data() + chunk.bytes.size() - result.trailingBlanks;
        const char* const lastRead = LastReadStart(chunk.bytes.data(), end);
        carries_.push_back(
            Carry{std::string(lastRead, end), result.lastDecision, chain.FirstPage(), false});
    }
    if (rows_ != nullptr) {
        for (DecisionRow& row : result.rows) {
            row.line += file_.lineBase;
            rows_->Add(std::move(row));
        }
    }
    file_.lineBase += result.lineEnds;
}

void DecidingConverter::Write(TextWriter* output, const char* bytes, std::size_t size) {
    if (file_.leaveOut) {
        const char* lineEnd = static_cast<const char*>(std::memchr(bytes, '\n', size));
        if (lineEnd == nullptr)
            return;
        file_.leaveOut = false;
        size -= static_cast<std::size_t>(lineEnd + 1 - bytes);
        bytes = lineEnd + 1;
    }
    if (output != nullptr)
        output->WriteRaw(bytes, size);
}
