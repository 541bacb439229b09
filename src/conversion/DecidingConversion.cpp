#include "conversion/DecidingConversion.h"

#include <algorithm>
#include <deque>

#include "conversion/FileConversion.h"
#include "conversion/HyphenLineConverter.h"
#include "conversion/LineChunkReader.h"
#include "conversion/LineFilter.h"
#include "conversion/WorkerPool.h"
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
    HyphenLineConverter::Result result;
    std::size_t ticket = kConvertedHere;
};

DecidingConversion::DecidingConversion(const ConversionOptions& options,
                                       const HyphenDecider& decider, DecisionTable* table,
                                       std::size_t chunkSize)
    : options_(options),
      decider_(decider),
      table_(table),
      // A chunk then holds at least two reads, which is all that the chunk before it looks into.
      chunkSize_(std::max(chunkSize, 4 * LineFilter::kReadSize)),
      pool_(std::make_unique<WorkerPool>(WorkerPool::DefaultSize(kMostThreads))) {
    for (unsigned i = 0; i <= pool_->Size(); ++i)
        converters_.push_back(std::make_unique<HyphenLineConverter>(options_, decider_));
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
    return slot;
}

void DecidingConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                     const WordCounts& fileWords, ChunkPump& pump) {
    const bool report = table_ != nullptr;
    std::deque<std::unique_ptr<Slot>> slots;  // read, then handed out, then written, in order
    std::uint64_t lineBase = 0;
    const auto writeOldest = [&] {
        Slot& slot = *slots.front();
        if (slot.ticket != kConvertedHere)
            pool_->Wait(slot.ticket);
        if (output != nullptr)
            output->WriteRaw(slot.result.output.get(), slot.result.outputSize);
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
        converters_[worker]->Convert({slot.lead, slot.bytes.View(), slot.after}, name, fileWords,
                                     report, slot.result);
    };

    LineChunkReader reader(input, chunkSize_);
    try {
        // A chunk is handed out once the next one is read, which its last lines look into.
        std::size_t handedOut = 0;
        for (bool more = true; more;) {
            Slot& slot = *slots.emplace_back(SpareSlot());
            more = reader.Next(slot.bytes);
            if (slots.size() >= 2) {
                Slot& ready = *slots[slots.size() - 2];
                ready.after = LineChunkReader::FirstReads(slot.bytes.View(), 2);
                if (!more && handedOut == 0) {
                    // A file of one chunk is converted here: handing it over costs more.
                    convert(ready, pool_->Size());
                } else {
                    ready.ticket = pool_->Submit(
                        [&, slotPtr = &ready](unsigned worker) { convert(*slotPtr, worker); });
                }
                ++handedOut;
            }
            if (more) {
                slot.lead = slots.size() >= 2
                                ? LineChunkReader::LastRead(slots[slots.size() - 2]->bytes.View())
                                : std::string();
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
