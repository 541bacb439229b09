#include "conversion/DecidingConversion.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

#include "conversion/ChunkPump.h"
#include "conversion/HyphenLineConverter.h"
#include "conversion/LineChunkReader.h"
#include "conversion/LineFilter.h"
#include "conversion/PageChain.h"
#include "conversion/WorkerPool.h"
#include "platform/SameFile.h"
#include "platform/TextFile.h"

namespace {

constexpr unsigned kMostThreads = 8;
constexpr std::size_t kConvertedHere = static_cast<std::size_t>(-1);

}  // namespace

// One chunk on its way: its bytes with what its converter needs around them, and its result.
struct DecidingConversion::Slot {
    ChunkBytes bytes;
    std::string lead;
    std::string after;
    std::optional<HyphenDecision> leadDecision;  // the lead is the last read of the file before
    bool last = false;                           // the file's last chunk
    HyphenLineConverter::Result result;
    std::size_t ticket = kConvertedHere;
};

DecidingConversion::DecidingConversion(const ConversionOptions& options,
                                       const HyphenDecider& decider, DecisionTable* table,
                                       std::size_t chunkSize, const HyphenForms& forms)
    : options_(options),
      decider_(decider),
      table_(table),
      // A chunk then holds at least two reads, which is all that the chunk before it looks into.
      chunkSize_(std::max(chunkSize, 4 * LineFilter::kReadSize)),
      pool_(std::make_unique<WorkerPool>(WorkerPool::DefaultSize(kMostThreads))) {
    for (unsigned i = 0; i <= pool_->Size(); ++i)
        converters_.push_back(std::make_unique<HyphenLineConverter>(options_, decider_, forms));
}

DecidingConversion::~DecidingConversion() = default;

std::unique_ptr<DecidingConversion::Slot> DecidingConversion::SpareSlot() {
    if (spare_.empty())
        return std::make_unique<Slot>();
    std::unique_ptr<Slot> slot = std::move(spare_.back());
    spare_.pop_back();
    slot->ticket = kConvertedHere;
    slot->lead.clear();
    slot->after.clear();
    slot->leadDecision.reset();
    slot->last = false;
    return slot;
}

void DecidingConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                     const WordCounts& fileWords, ChunkPump& pump,
                                     PageChain* chain) {
    const bool report = table_ != nullptr;
    std::deque<std::unique_ptr<Slot>> slots;  // read, then handed out, then written, in order
    std::uint64_t lineBase = 0;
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
    bool leaveOut = carry.has_value();
    const auto write = [&](const char* bytes, std::size_t size) {
        if (leaveOut) {
            const char* lineEnd = static_cast<const char*>(std::memchr(bytes, '\n', size));
            if (lineEnd == nullptr)
                return;
            leaveOut = false;
            size -= static_cast<std::size_t>(lineEnd + 1 - bytes);
            bytes = lineEnd + 1;
        }
        if (output != nullptr)
            output->WriteRaw(bytes, size);
    };
    const auto writeOldest = [&] {
        Slot& slot = *slots.front();
        if (slot.ticket != kConvertedHere)
            pool_->Wait(slot.ticket);
        write(slot.result.output.get(), slot.result.outputSize);
        if (slot.result.tookChain) {
            write(slot.result.chainOutput.data(), slot.result.chainOutput.size());
            carries_.assign(chain->PassedOver(), Carry{{}, {}, {}, true});
            carries_.push_back(Carry{LineChunkReader::LastRead(slot.bytes.View()),
                                     slot.result.lastDecision, chain->FirstPage(), false});
        }
        if (report) {
            for (DecisionTable::Row& row : slot.result.rows) {
                row.line += lineBase;
                table_->Add(std::move(row));
            }
        }
        lineBase += slot.result.lineEnds;
        spare_.push_back(std::move(slots.front()));
        slots.pop_front();
        pump.PumpOneMessage();
    };
    const auto convert = [&](Slot& slot, unsigned worker) {
        converters_[worker]->Convert({slot.lead, slot.bytes.View(), slot.after, slot.leadDecision,
                                      slot.last ? chain : nullptr},
                                     name, fileWords, report, slot.result);
    };

    LineChunkReader reader(input, chunkSize_);
    try {
        // A chunk is handed out once the next one is read, which its last lines look into.
        std::size_t handedOut = 0;
        for (bool more = true; more;) {
            Slot& slot = *slots.emplace_back(SpareSlot());
            more = reader.Next(slot.bytes);
            if (carry) {
                slot.lead = std::move(carry->lead);
                slot.leadDecision = carry->decision;
                carry.reset();
            }
            if (slots.size() >= 2) {
                Slot& ready = *slots[slots.size() - 2];
                ready.after = LineChunkReader::FirstReads(slot.bytes.View(), 2);
                ready.last = !more;
                // The last chunk reads on into the following files here, where files are
                // opened; a file of one chunk is converted here too: handing it over costs more.
                if (!more && (handedOut == 0 || chain != nullptr)) {
                    convert(ready, pool_->Size());
                } else {
                    ready.ticket = pool_->Submit(
                        [&, slotPtr = &ready](unsigned worker) { convert(*slotPtr, worker); });
                }
                ++handedOut;
            }
            if (more) {
                if (slots.size() >= 2)
                    slot.lead = LineChunkReader::LastRead(slots[slots.size() - 2]->bytes.View());
            } else {
                spare_.push_back(std::move(slots.back()));
                slots.pop_back();
            }
            while (slots.size() > pool_->Size() + 2)
                writeOldest();
        }
        while (!slots.empty())
            writeOldest();
    } catch (...) {
        // The threads must be done with the chunks before they go.
        for (const std::unique_ptr<Slot>& slot : slots) {
            try {
                if (slot->ticket != kConvertedHere)
                    pool_->Wait(slot->ticket);
            } catch (...) {
            }
        }
        throw;
    }
}
