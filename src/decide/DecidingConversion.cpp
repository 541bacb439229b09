#include "decide/DecidingConversion.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "conversion/LineFilter.h"
#include "decide/HyphenLineConverter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/LineChunkReader.h"
#include "pipeline/PageChain.h"
#include "pipeline/WorkerPool.h"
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
    std::uint64_t firstLine = 1;                 // counted only for a file with pins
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
    writer_ = std::jthread([this](std::stop_token stop) { WriteAll(stop); });
}

DecidingConversion::~DecidingConversion() = default;

std::unique_ptr<DecidingConversion::Slot> DecidingConversion::SpareSlot() {
    std::unique_ptr<Slot> slot;
    {
        const std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
            slot = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    if (!slot)
        return std::make_unique<Slot>();
    slot->ticket = kConvertedHere;
    slot->lead.clear();
    slot->after.clear();
    slot->leadDecision.reset();
    slot->last = false;
    slot->firstLine = 1;
    return slot;
}

void DecidingConversion::Enqueue(std::unique_ptr<Slot> slot) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(slot));
    }
    queued_.notify_one();
}

void DecidingConversion::AwaitQueue(std::size_t most) {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [&] { return queue_.size() <= most; });
}

void DecidingConversion::WriteAll(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (queued_.wait(lock, stop, [&] { return !queue_.empty(); })) {
        Slot& slot = *queue_.front();
        lock.unlock();
        try {
            if (slot.ticket != kConvertedHere)
                pool_->Wait(slot.ticket);
            if (!file_.error)
                WriteSlot(slot);
        } catch (...) {
            file_.error = std::current_exception();
        }
        lock.lock();
        spare_.push_back(std::move(queue_.front()));
        queue_.pop_front();
        written_.notify_all();
    }
}

void DecidingConversion::WriteSlot(Slot& slot) {
    Write(slot.result.output.get(), slot.result.outputSize);
    if (slot.result.tookChain) {
        Write(slot.result.chainOutput.data(), slot.result.chainOutput.size());
        carries_.assign(file_.chain->PassedOver(), Carry{{}, {}, {}, true});
        carries_.push_back(Carry{LineChunkReader::LastRead(slot.bytes.View()),
                                 slot.result.lastDecision, file_.chain->FirstPage(), false});
    }
    if (table_ != nullptr) {
        for (DecisionTable::Row& row : slot.result.rows) {
            row.line += file_.lineBase;
            table_->Add(std::move(row));
        }
    }
    file_.lineBase += slot.result.lineEnds;
}

void DecidingConversion::Write(const char* bytes, std::size_t size) {
    if (file_.leaveOut) {
        const char* lineEnd = static_cast<const char*>(std::memchr(bytes, '\n', size));
        if (lineEnd == nullptr)
            return;
        file_.leaveOut = false;
        size -= static_cast<std::size_t>(lineEnd + 1 - bytes);
        bytes = lineEnd + 1;
    }
    if (file_.output != nullptr)
        file_.output->WriteRaw(bytes, size);
}

void DecidingConversion::ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                                     const WordCounts& fileWords, ChunkPump& pump, PageChain* chain,
                                     const FilePins& pins) {
    const bool report = table_ != nullptr;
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
    file_ = FileState{output, chain, carry.has_value(), 0, nullptr};
    const auto convert = [&](Slot& slot, unsigned worker) {
        converters_[worker]->Convert({slot.lead, slot.bytes.View(), slot.after, slot.leadDecision,
                                      slot.last ? chain : nullptr, &pins, slot.firstLine},
                                     name, fileWords, report, slot.result);
    };

    LineChunkReader reader(input, chunkSize_);
    // The chunk read last, handed out once the next one is read, which its last lines look into.
    std::unique_ptr<Slot> ready;
    try {
        std::size_t handedOut = 0;
        std::uint64_t lines = 0;
        for (bool more = true; more;) {
            std::unique_ptr<Slot> slot = SpareSlot();
            more = reader.Next(slot->bytes);
            if (pins.file != nullptr) {
                // A pinned row is found by its line, which the chunks read before tell.
                const std::string_view bytes = slot->bytes.View();
                slot->firstLine = lines + 1;
                lines += static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n'));
            }
            if (carry) {
                slot->lead = std::move(carry->lead);
                slot->leadDecision = carry->decision;
                carry.reset();
            }
            if (ready) {
                ready->after = LineChunkReader::FirstReads(slot->bytes.View(), 2);
                ready->last = !more;
                if (more)
                    slot->lead = LineChunkReader::LastRead(ready->bytes.View());
                // The last chunk reads on into the following files here, where files are
                // opened. A file of one chunk is converted and written here: handing it over
                // costs more.
                if (!more && (handedOut == 0 || chain != nullptr)) {
                    convert(*ready, pool_->Size());
                } else {
                    ready->ticket = pool_->Submit(
                        [&, slotPtr = ready.get()](unsigned worker) { convert(*slotPtr, worker); });
                }
                if (!more && handedOut == 0) {
                    WriteSlot(*ready);
                    const std::lock_guard lock(mutex_);
                    spare_.push_back(std::move(ready));
                } else {
                    Enqueue(std::move(ready));
                }
                ++handedOut;
            }
            if (more) {
                ready = std::move(slot);
            } else {
                const std::lock_guard lock(mutex_);
                spare_.push_back(std::move(slot));
            }
            pump.PumpOneMessage();
            AwaitQueue(pool_->Size() + 1);
        }
    } catch (...) {
        // The threads must be done with the chunks before they go.
        AwaitQueue(0);
        if (ready && ready->ticket != kConvertedHere) {
            try {
                pool_->Wait(ready->ticket);
            } catch (...) {
            }
        }
        throw;
    }
    AwaitQueue(0);
    if (file_.error)
        std::rethrow_exception(std::exchange(file_.error, nullptr));
}
