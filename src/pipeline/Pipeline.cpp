#include "pipeline/Pipeline.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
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
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

class Slot;

// What the tasks of the pool call back into.
class Lanes {
public:
    // Converts the chunk of a slot that the running thread read.
    virtual void ConvertOn(Slot& slot, unsigned thread) = 0;
    // Reads, cuts and converts chunks of the file under way until none is left.
    virtual void ReadAndConvert(unsigned thread) = 0;

protected:
    ~Lanes() = default;
};

// Where the chunk before a chunk ends, as the chunk before tells it once it is cut.
struct Link {
    std::uint64_t leadStart = 0;
    std::uint64_t start = 0;
    std::uint64_t line = 0;  // when the converter counts lines
};

// One chunk on its way: read into its buffer, converted, then taken. Chunk n of the pipeline's
// life lives in slot n % slots; the slot is read into again only once its chunk has been taken.
// The fields that other threads wait for say which chunk they are for, so that nothing of an
// earlier chunk in the slot passes for the new one's.
class Slot final : public WorkerPool::Task {
public:
    Slot(Lanes& lanes, std::size_t number, std::size_t capacity)
        : buffer(capacity), index(number), lanes_(lanes) {}

    void Run(unsigned worker) override { lanes_.ConvertOn(*this, worker); }

    ChunkBuffer buffer;
    const std::size_t index;
    std::size_t chunk = 0;     // the chunk it holds, for a conversion on a worker
    std::exception_ptr error;  // what its conversion threw, or the read error that ends the file
    bool byWriter = false;     // taken by the writing thread
    bool convertHere = false;  // to be converted by the running thread before it is taken
    bool ends = false;         // no chunk here: the file ended before it, or a read error (`error`)
    std::atomic<std::size_t> readyFor = kNone;  // the chunk that may now be taken
    // Reading at places: where the chunk linkFor starts, and which chunk's bytes are read,
    // whose cut is claimed and which is cut.
    Link link;
    std::atomic<std::size_t> linkFor = kNone;
    std::atomic<std::size_t> readFor = kNone;
    std::atomic<std::size_t> cutClaim = kNone;
    std::atomic<std::size_t> cutFor = kNone;
    // Each wait is the slot's own, so that a change wakes only those who wait for it: its chunk
    // ready to be taken, the slot taken and free, its chunk cut.
    LookOut ready;
    LookOut freed;
    LookOut cut;

private:
    Lanes& lanes_;
};

// The pool's task that reads chunks at their places: every worker runs it once a file.
class ReadingTask final : public WorkerPool::Task {
public:
    explicit ReadingTask(Lanes& lanes) : lanes_(lanes) {}
    void Run(unsigned worker) override { lanes_.ReadAndConvert(worker); }

private:
    Lanes& lanes_;
};

}  // namespace

// filled_ and taken_ count chunks over the pipeline's life.
class Pipeline::Lanes final : public ::Lanes {
public:
    explicit Lanes(const Shape& shape)
        : chunkSize_(std::max<std::size_t>(shape.chunkSize, 1)),
          writing_(shape.writing),
          atPlaces_(shape.reading == Reading::AtPlaces),
          reading_(*this),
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
        ChunkReader reader(input, chunkSize_, converter.ReadsAfter(), converter.CountsLines());
        std::exception_ptr readError;
        try {
            if (!ReadFirst(reader, pump)) {
                if (atPlaces_ && reader.ReadsAtPlaces() && StartReadingAtPlaces(reader))
                    readError = TakeInOrder(pump);
                else
                    ReadInTurn(reader, pump);
            }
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
        Convert(slot, thread);
        MarkReady(slot, slot.chunk);
    }

    void ReadAndConvert(unsigned thread) override {
        for (;;) {
            const std::size_t number = claimed_.fetch_add(1, std::memory_order_relaxed);
            const std::size_t chunk = fileFirst_ + number;
            // Past the file's last chunk nothing more is read, and nobody waits for it.
            const auto past = [&] { return number > lastNumber_.load(std::memory_order_acquire); };
            Slot& slot = SlotOf(chunk);
            slot.freed.Await([&] {
                return chunk - taken_.load(std::memory_order_acquire) < slots_.size() || past();
            });
            if (past())
                break;
            slot.error = nullptr;
            slot.convertHere = false;
            slot.byWriter = false;
            try {
                reader_->ReadAhead(number, slot.buffer);
            } catch (...) {
                slot.error = std::current_exception();
            }
            // Whoever comes second, this thread or the one that cut the chunk before, cuts it.
            slot.readFor.store(chunk);
            if (slot.linkFor.load() == chunk)
                CutFrom(chunk);
            slot.cut.Await(
                [&] { return slot.cutFor.load(std::memory_order_acquire) == chunk || past(); });
            if (slot.cutFor.load(std::memory_order_acquire) != chunk)
                break;
            if (!slot.ends) {
                if (converter_->ConvertsHere(slot.buffer.View()))
                    slot.convertHere = true;
                else
                    Convert(slot, thread);
            }
            MarkReady(slot, chunk);
        }
        if (readers_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            readersDone_.Notify();
    }

private:
    Slot& SlotOf(std::size_t chunk) { return *slots_[chunk % slots_.size()]; }

    void Convert(Slot& slot, unsigned thread) {
        try {
            converter_->Convert(slot.buffer.View(), thread, slot.index);
        } catch (...) {
            slot.error = std::current_exception();
        }
    }

    void MarkReady(Slot& slot, std::size_t chunk) {
        // Once ready, the slot may be taken and read into again at any moment.
        const bool byWriter = slot.byWriter;
        slot.readyFor.store(chunk, std::memory_order_release);
        slot.ready.Notify();
        if (byWriter)
            writable_.Notify();
    }

    // Reads the file's first chunk here; true when the file is done with it: it has none, or one
    // chunk, which is converted and taken here (handing it over costs more than the work).
    bool ReadFirst(ChunkReader& reader, ChunkPump& pump) {
        Slot& slot = AwaitFreeSlot();
        if (!reader.Next(slot.buffer))
            return true;
        const Chunk& chunk = slot.buffer.View();
        slot.byWriter = false;
        if (!chunk.last)
            return false;
        const std::size_t number = filled_++;
        Convert(slot, pool_.Size());
        MarkReady(slot, number);
        TakeOldest();
        pump.PumpOneMessage();
        return true;
    }

    // The chunks after the first, read in turn here and handed to the workers.
    void ReadInTurn(ChunkReader& reader, ChunkPump& pump) {
        HandWritingOver();
        // The first chunk, read already.
        for (bool read = true; read && !failed_.load(std::memory_order_acquire);) {
            Slot& slot = SlotOf(filled_);
            slot.byWriter = byWriter_;
            slot.chunk = filled_++;
            if (converter_->ConvertsHere(slot.buffer.View()) || !pool_.Post(slot)) {
                Convert(slot, pool_.Size());
                MarkReady(slot, slot.chunk);
            }
            if (!byWriter_)
                TakeWhatIsReady();
            pump.PumpOneMessage();
            read = reader.Next(AwaitFreeSlot().buffer);
        }
    }

    // Has the workers read the chunks after the first at their places, each its own; false
    // when there is no worker to be had.
    bool StartReadingAtPlaces(ChunkReader& reader) {
        if (pool_.Size() == 0)
            return false;
        const std::size_t first = filled_;
        Slot& slot = SlotOf(first);
        reader_ = &reader;
        fileFirst_ = first;
        claimed_.store(1, std::memory_order_relaxed);
        lastNumber_.store(kNone, std::memory_order_relaxed);
        readers_.store(pool_.Size(), std::memory_order_relaxed);
        LinkNext(first,
                 {slot.buffer.LastReadPlace(), slot.buffer.EndPlace(), slot.buffer.NextLine()});
        // Once one worker is there, a task that finds none free waits for one; none at all,
        // and the chunks are read in turn.
        if (!pool_.Post(reading_)) {
            readers_.store(0, std::memory_order_relaxed);
            return false;
        }
        for (unsigned i = 1; i < pool_.Size(); ++i)
            pool_.Post(reading_);
        return true;
    }

    // The running thread's part while the workers read: converts the first chunk, then takes
    // the chunks in order, pumping once a chunk. Returns the read error that ended the file.
    std::exception_ptr TakeInOrder(ChunkPump& pump) {
        ++filled_;
        Slot& first = SlotOf(fileFirst_);
        Convert(first, pool_.Size());
        MarkReady(first, fileFirst_);
        std::exception_ptr readError;
        for (std::size_t number = 0;; ++number) {
            const std::size_t chunk = fileFirst_ + number;
            Slot& slot = SlotOf(chunk);
            slot.ready.Await([&] { return Ready(chunk); });
            filled_ = std::max(filled_, chunk + 1);
            if (slot.ends) {
                readError = std::exchange(slot.error, nullptr);
                Take(slot, false);
                break;
            }
            if (slot.convertHere)
                Convert(slot, pool_.Size());
            // Once taken, the slot is the workers' again.
            const bool last = slot.buffer.Last();
            Take(slot, true);
            pump.PumpOneMessage();
            if (last)
                break;
            if (failed_.load(std::memory_order_acquire)) {
                EndAt(number);
                break;
            }
        }
        // The workers are done with the file before its reader goes. The next file's chunks are
        // counted on from past every number claimed, so that nothing a slot holds of a chunk
        // read past this file's end passes for theirs.
        readersDone_.Await([&] { return readers_.load(std::memory_order_acquire) == 0; });
        filled_ = fileFirst_ + claimed_.load(std::memory_order_relaxed) + 1;
        taken_.store(filled_, std::memory_order_release);
        reader_ = nullptr;
        return readError;
    }

    // Cuts a chunk whose bytes are read and whose chunk before is cut, then the chunks after it
    // that are as far, in turn, so that the cuts go on without waiting for their threads to
    // wake; a thread that finds a chunk cut by another only converts it.
    void CutFrom(std::size_t chunk) {
        for (;;) {
            Slot& slot = SlotOf(chunk);
            if (slot.cutClaim.exchange(chunk, std::memory_order_acq_rel) == chunk)
                return;
            const std::size_t number = chunk - fileFirst_;
            const Link link = slot.link;
            slot.ends = false;
            if (!slot.error) {
                try {
                    slot.ends =
                        !reader_->CutAt(link.leadStart, link.start, link.line, number, slot.buffer);
                } catch (...) {
                    slot.error = std::current_exception();
                }
            }
            // A read error ends the file here, after what was read before it.
            slot.ends = slot.ends || slot.error;
            const bool ends = slot.ends || slot.buffer.Last();
            const Link next{slot.buffer.LastReadPlace(), slot.buffer.EndPlace(),
                            slot.buffer.NextLine()};
            slot.cutFor.store(chunk, std::memory_order_release);
            slot.cut.Notify();
            if (ends) {
                EndAt(number);
                return;
            }
            if (!LinkNext(chunk, next))
                return;
            ++chunk;
        }
    }

    // Tells the chunk after `chunk` where it starts; true when its bytes are read already.
    bool LinkNext(std::size_t chunk, const Link& link) {
        Slot& next = SlotOf(chunk + 1);
        next.link = link;
        next.linkFor.store(chunk + 1);
        return next.readFor.load() == chunk + 1;
    }

    // No chunk of the file after `number` is read. The workers waiting for a slot or for the
    // chunk before theirs see it.
    void EndAt(std::size_t number) {
        std::size_t last = lastNumber_.load(std::memory_order_relaxed);
        while (number < last &&
               !lastNumber_.compare_exchange_weak(last, number, std::memory_order_acq_rel)) {
        }
        for (const std::unique_ptr<Slot>& slot : slots_) {
            slot->freed.Notify();
            slot->cut.Notify();
        }
    }

    // For a file of several chunks read in turn with an output, the writing thread takes them,
    // once there is one.
    void HandWritingOver() {
        if (output_ == nullptr || writing_ != Writing::OwnThread || pool_.Size() == 0)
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
            SlotOf(filled_).freed.Await(free);
        else
            while (!free())
                TakeOldest();
        return SlotOf(filled_);
    }

    bool Ready(std::size_t chunk) {
        return SlotOf(chunk).readyFor.load(std::memory_order_acquire) == chunk;
    }

    void TakeWhatIsReady() {
        while (taken_.load(std::memory_order_relaxed) < filled_ &&
               Ready(taken_.load(std::memory_order_relaxed)))
            Take(SlotOf(taken_.load(std::memory_order_relaxed)), true);
    }

    void AwaitAllTaken() {
        const auto all = [&] { return taken_.load(std::memory_order_acquire) == filled_; };
        if (byWriter_ && taken_.load(std::memory_order_acquire) != filled_)
            SlotOf(filled_ - 1).freed.Await(all);
        else
            while (!all())
                TakeOldest();
    }

    // Waits for the oldest chunk not taken to be converted, and takes it.
    void TakeOldest() {
        const std::size_t chunk = taken_.load(std::memory_order_relaxed);
        SlotOf(chunk).ready.Await([&] { return Ready(chunk); });
        Take(SlotOf(chunk), true);
    }

    // The writing thread's work, for one file after the other.
    void TakeAll(const std::stop_token& stop) {
        for (;;) {
            std::size_t chunk = 0;
            // The chunks of a file that the running thread takes are never its.
            const auto ready = [&] {
                chunk = taken_.load(std::memory_order_acquire);
                return Ready(chunk) && SlotOf(chunk).byWriter;
            };
            if (!writable_.Await(ready, stop))
                return;
            Take(SlotOf(chunk), true);
        }
    }

    // Takes the oldest chunk, or after an error (or for a chunk past the file's end) only
    // counts it.
    void Take(Slot& slot, bool given) {
        if (given && !failed_.load(std::memory_order_relaxed)) {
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
        slot.freed.Notify();
    }

    const std::size_t chunkSize_;
    const Writing writing_;
    const bool atPlaces_;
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
    // Reading at places: the file's reader, its first chunk, the next chunk number to claim,
    // the number of the last chunk once known, and the workers still reading.
    const ChunkReader* reader_ = nullptr;
    std::size_t fileFirst_ = 0;
    std::atomic<std::size_t> claimed_ = 0;
    std::atomic<std::size_t> lastNumber_ = kNone;
    std::atomic<unsigned> readers_ = 0;
    ReadingTask reading_;
    LookOut writable_;     // a chunk ready for the writing thread
    LookOut readersDone_;  // the workers done with a file read at places
    WorkerPool pool_;
    // Last, so that it stops before what it uses goes.
    std::jthread writer_;
};

Pipeline::Shape Pipeline::Shape::ForMachine() {
    const unsigned workers = WorkerPool::ForMachine();
    return {kChunkSize, workers, workers == 0 ? Writing::Here : Writing::OwnThread,
            Reading::AtPlaces};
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
