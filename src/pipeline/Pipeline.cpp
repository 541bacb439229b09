#include "pipeline/Pipeline.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "pipeline/ChunkConverter.h"
#include "pipeline/ChunkPump.h"
#include "pipeline/ChunkReader.h"
#include "pipeline/LookOut.h"
#include "pipeline/WorkerPool.h"

namespace {

class Slot;

// What the slots call back into: the conversion of a chunk on a worker.
class Converting {
public:
    virtual void ConvertOn(Slot& slot, unsigned thread) = 0;

protected:
    ~Converting() = default;
};

// One chunk on its way: read into its buffer, converted, then taken. A slot is read into again
// only once its chunk has been taken.
class Slot final : public WorkerPool::Task {
public:
    Slot(Converting& lanes, std::size_t number, std::size_t capacity)
        : buffer(capacity), index(number), lanes_(lanes) {}

    void Run(unsigned worker) override { lanes_.ConvertOn(*this, worker); }

    ChunkBuffer buffer;
    const std::size_t index;
    std::exception_ptr error;             // what its conversion threw
    bool byWriter = false;                // taken by the writing thread
    std::atomic<bool> converted = false;  // ready to be taken

private:
    Converting& lanes_;
};

}  // namespace

// filled_ and taken_ count chunks over the pipeline's life; chunk n lives in slot n % slots.
class Pipeline::Lanes final : public Converting {
public:
    explicit Lanes(const Shape& shape)
        : chunkSize_(std::max<std::size_t>(shape.chunkSize, 1)),
          writing_(shape.writing),
          pool_(shape.workers) {
        const std::size_t count = shape.workers + 3;
        slots_.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            slots_.push_back(std::make_unique<Slot>(*this, i, ChunkReader::Capacity(chunkSize_)));
    }

    unsigned Threads() const { return pool_.Size() + 1; }

    void Run(TextReader& input, TextWriter* output, ChunkConverter& converter, ChunkPump& pump) {
        converter_ = &converter;
        output_ = output;
        converter.Prepare({Threads(), slots_.size(), ChunkReader::ChunkBytes(chunkSize_)});
        std::exception_ptr readError;
        try {
            ReadAll(input, pump);
        } catch (...) {
            readError = std::current_exception();
        }
        // What was read before an error is taken, as a line-by-line conversion writes it.
        AwaitAllTaken();
        byWriter_ = false;
        if (failed_.exchange(false, std::memory_order_acquire))
            std::rethrow_exception(std::exchange(error_, nullptr));
        if (readError)
            std::rethrow_exception(readError);
    }

    void ConvertOn(Slot& slot, unsigned thread) override {
        try {
            converter_->Convert(slot.buffer.View(), thread, slot.index);
        } catch (...) {
            slot.error = std::current_exception();
        }
        slot.converted.store(true, std::memory_order_release);
        converted_.Notify();
    }

private:
    Slot& SlotOf(std::size_t chunk) { return *slots_[chunk % slots_.size()]; }

    void ReadAll(TextReader& input, ChunkPump& pump) {
        ChunkReader reader(input, chunkSize_, converter_->ReadsAfter(), converter_->CountsLines());
        while (!failed_.load(std::memory_order_acquire)) {
            Slot& slot = AwaitFreeSlot();
            if (!reader.Next(slot.buffer))
                return;
            const Chunk& chunk = slot.buffer.View();
            if (chunk.number == 0 && !chunk.last)
                HandWritingOver();
            slot.byWriter = byWriter_;
            if (chunk.number == 0 && chunk.last) {
                // A file of one chunk is done here: handing it over costs more than the work.
                ++filled_;
                ConvertOn(slot, pool_.Size());
                TakeOldest();
                pump.PumpOneMessage();
                return;
            }
            ++filled_;
            if (converter_->ConvertsHere(chunk) || !pool_.Post(slot))
                ConvertOn(slot, pool_.Size());
            if (!byWriter_)
                TakeWhatIsReady();
            pump.PumpOneMessage();
        }
    }

    // For a file of several chunks with an output, the writing thread takes them, once there
    // is one.
    void HandWritingOver() {
        if (output_ == nullptr || writing_ != Writing::OwnThread)
            return;
        if (!writer_.joinable()) {
            try {
                writer_ = std::jthread([this](std::stop_token stop) { TakeAll(stop); });
            } catch (const std::system_error&) {
                return;  // no thread to be had: this one takes them
            }
        }
        byWriter_ = true;
    }

    // Waits for the slot of the next chunk to be free; without a writing thread, takes the
    // oldest chunk itself to free it.
    Slot& AwaitFreeSlot() {
        const auto free = [&] {
            return filled_ - taken_.load(std::memory_order_acquire) < slots_.size();
        };
        if (byWriter_)
            freed_.Await(free);
        else
            while (!free())
                TakeOldest();
        return SlotOf(filled_);
    }

    void TakeWhatIsReady() {
        while (taken_.load(std::memory_order_relaxed) < filled_ &&
               SlotOf(taken_.load(std::memory_order_relaxed))
                   .converted.load(std::memory_order_acquire))
            Take(SlotOf(taken_.load(std::memory_order_relaxed)));
    }

    void AwaitAllTaken() {
        const auto all = [&] { return taken_.load(std::memory_order_acquire) == filled_; };
        if (byWriter_)
            freed_.Await(all);
        else
            while (!all())
                TakeOldest();
    }

    // Waits for the oldest chunk not taken to be converted, and takes it.
    void TakeOldest() {
        Slot& slot = SlotOf(taken_.load(std::memory_order_relaxed));
        converted_.Await([&] { return slot.converted.load(std::memory_order_acquire); });
        Take(slot);
    }

    // The writing thread's work, for one file after the other.
    void TakeAll(const std::stop_token& stop) {
        for (;;) {
            Slot* slot = nullptr;
            // The chunks of a file that the running thread takes are never its.
            const auto ready = [&] {
                slot = &SlotOf(taken_.load(std::memory_order_acquire));
                return slot->converted.load(std::memory_order_acquire) && slot->byWriter;
            };
            if (!converted_.Await(ready, stop))
                return;
            Take(*slot);
        }
    }

    // Takes the oldest chunk, or after an error only counts it.
    void Take(Slot& slot) {
        slot.converted.store(false, std::memory_order_relaxed);
        if (!failed_.load(std::memory_order_relaxed)) {
            std::exception_ptr error = std::exchange(slot.error, nullptr);
            if (!error) {
                try {
                    converter_->Take(slot.buffer.View(), slot.index, output_);
                } catch (...) {
                    error = std::current_exception();
                }
            }
            if (error) {
                error_ = error;
                failed_.store(true, std::memory_order_release);
            }
        }
        slot.error = nullptr;
        taken_.fetch_add(1, std::memory_order_release);
        freed_.Notify();
    }

    const std::size_t chunkSize_;
    const Writing writing_;
    ChunkConverter* converter_ = nullptr;
    TextWriter* output_ = nullptr;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::size_t filled_ = 0;  // the running thread's own
    std::atomic<std::size_t> taken_ = 0;
    // Whether the writing thread takes the chunks of the file under way.
    bool byWriter_ = false;
    // A chunk could not be converted or taken; error_ says why, and the rest of the file is
    // neither read nor taken.
    std::atomic<bool> failed_ = false;
    std::exception_ptr error_;
    LookOut converted_;
    LookOut freed_;
    WorkerPool pool_;
    // Last, so that it stops before what it uses goes.
    std::jthread writer_;
};

Pipeline::Shape Pipeline::Shape::ForMachine() {
    const unsigned workers = WorkerPool::ForMachine();
    return {kChunkSize, workers, workers == 0 ? Writing::Here : Writing::OwnThread};
}

Pipeline::Pipeline(const Shape& shape) : lanes_(std::make_unique<Lanes>(shape)) {}

Pipeline::~Pipeline() = default;

void Pipeline::Run(TextReader& input, TextWriter* output, ChunkConverter& converter,
                   ChunkPump& pump) {
    lanes_->Run(input, output, converter, pump);
}

unsigned Pipeline::Threads() const {
    return lanes_->Threads();
}
