#include "pipeline/FileConversion.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "conversion/ChunkFilter.h"
#include "conversion/LineFilter.h"
#include "pipeline/ChunkCuts.h"
#include "platform/CoreCount.h"
#include "platform/TextFile.h"

namespace {

// Beyond four, workers only wait for the reading and the writing threads.
constexpr unsigned kMostWorkers = 4;
// How long a thread that runs out of work looks out for more before it sleeps: waking a
// sleeper costs the thread that wakes it a system call, and the next chunk is usually close.
constexpr std::chrono::microseconds kLookOut{20};
constexpr std::size_t kReadSize = LineFilter::kReadSize;

void CpuPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// Spins without a system call until `ready` holds or the look-out time is over.
template <typename Ready>
bool LookOut(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + kLookOut;
    for (;;) {
        if (ready())
            return true;
        for (int i = 0; i < 16; ++i)
            CpuPause();
        if (std::chrono::steady_clock::now() >= until)
            return ready();
    }
}

// One chunk on its way through the pipeline. The chunk is input[0, cut); input[cut, size) is
// carried into the next chunk. lead holds the raw bytes of the read before the chunk.
struct Slot {
    std::unique_ptr<char[]> input;
    std::size_t size = 0;
    std::size_t cut = 0;
    std::size_t lastReadStart = 0;
    std::unique_ptr<char[]> lead;
    std::size_t leadSize = 0;
    std::unique_ptr<char[]> output;
    std::size_t outputSize = 0;
    // The output is ready to be written.
    std::atomic<bool> filtered = false;
};

// Threads asleep on one condition, so that a change wakes them only when there are any.
struct Sleepers {
    std::condition_variable_any wake;
    std::size_t count = 0;
};

}  // namespace

// The calling thread reads chunks and hands them to the workers, or filters them itself when
// there are none; the chunks are written in order, by the writing thread or by the calling
// thread. A slot is filled again only once its chunk has been written, so at most
// slots_.size() chunks are under way. filled_ and written_ count chunks over the pipeline's
// life; chunk n lives in slot n % slots_.size().
class FileConversion::Pipeline {
public:
    Pipeline(std::size_t chunkSize, unsigned workers, ChunkWriting writing)
        : chunkSize_(std::max<std::size_t>(chunkSize, 1)),
          // Room for one whole read more, so that a chunk of a long line can end after one.
          capacity_(chunkSize_ + kReadSize),
          mostWorkers_(workers),
          slots_(workers + 3),
          scratch_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {
        for (Slot& slot : slots_) {
            slot.input = std::make_unique_for_overwrite<char[]>(capacity_);
            slot.lead = std::make_unique_for_overwrite<char[]>(kReadSize);
            // A read of r raw bytes gives at most 2r bytes on disk (an empty line's LF as
            // CR LF), save the last read of a file, which may give 2r + 2.
            slot.output = std::make_unique_for_overwrite<char[]>(2 * capacity_ + 2);
        }
        workerFilters_.reserve(workers);
        workers_.reserve(workers);
        if (writing == ChunkWriting::OwnThread)
            writer_ = std::jthread([this](std::stop_token stop) { WriteAll(stop); });
    }

    void Convert(TextReader& input, TextWriter& output, const LineFilter& filter, ChunkPump& pump) {
        filter_ = &filter;
        output_ = &output;
        ended_ = false;
        bool first = true;
        try {
            while (!skipWrites_.load(std::memory_order_acquire)) {
                Slot& slot = AwaitFreeSlot();
                bool more;
                try {
                    more = Fill(slot, input, first);
                } catch (const std::system_error&) {
                    // What was read before a read error is written, as line by line it is.
                    FinishWriting();
                    throw;
                }
                if (!more)
                    break;
                if (first && ended_) {
                    // A file of one chunk is done here: handing it over would cost more than
                    // the work.
                    Filter(slot, hereFilter_);
                    ++filled_;
                    WriteSlot(slot);
                } else {
                    if (mostWorkers_ == 0)
                        FilterHere(slot);
                    else
                        Submit(slot);
                    ++filled_;
                    if (!writer_.joinable())
                        WriteWhatIsReady();
                }
                first = false;
                pump.PumpOneMessage();
            }
            FinishWriting();
        } catch (...) {
            // The threads must be done with the slots before they are filled again.
            skipWrites_.store(true, std::memory_order_release);
            AwaitAllWritten();
            skipWrites_.store(false, std::memory_order_relaxed);
            writeError_ = nullptr;
            throw;
        }
    }

private:
    Slot& SlotOf(std::size_t chunk) { return slots_[chunk % slots_.size()]; }

    // Fills the slot with the next chunk: what the chunk before carried, then bytes read up to
    // the chunk size; false when there is nothing left.
    bool Fill(Slot& slot, TextReader& input, bool first) {
        std::size_t size = 0;
        slot.leadSize = 0;
        if (!first) {
            const Slot& before = SlotOf(filled_ - 1);
            size = before.size - before.cut;
            std::memcpy(slot.input.get(), before.input.get() + before.cut, size);
            slot.leadSize = before.cut - before.lastReadStart;
            std::memcpy(slot.lead.get(), before.input.get() + before.lastReadStart, slot.leadSize);
        }
        std::size_t limit = chunkSize_;
        std::size_t cut;
        for (;;) {
            while (size < limit && !ended_) {
                const std::size_t got = input.ReadBlock(slot.input.get() + size, limit - size);
                ended_ = got == 0;
                size += got;
            }
            cut = ended_ ? size : CutAfterLastRead(slot.input.get(), size);
            if (cut > 0 || ended_)
                break;
            limit = capacity_;
        }
        slot.size = size;
        slot.cut = cut;
        if (cut == 0)
            return false;
        slot.lastReadStart = LastReadStart(slot.input.get(), cut, scratch_.get());
        return true;
    }

    void Filter(Slot& slot, ChunkFilter& filter) {
        slot.outputSize = filter.Convert(*filter_, {slot.lead.get(), slot.leadSize},
                                         {slot.input.get(), slot.cut}, slot.output.get());
    }

    void FilterHere(Slot& slot) {
        Filter(slot, hereFilter_);
        slot.filtered.store(true, std::memory_order_release);
        Wake(filteredSleepers_);
    }

    // Workers start as they are needed: starting and ending a thread costs about as much as
    // converting a chunk, which matters for the files of a few chunks.
    void Submit(Slot& slot) {
        bool start;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(&slot);
            queued_.store(jobs_.size(), std::memory_order_release);
            start = jobs_.size() > workers_.size() - busy_ && workers_.size() < mostWorkers_;
        }
        Wake(workSleepers_);
        if (!start)
            return;
        try {
            StartWorker();
        } catch (const std::system_error&) {
            // No thread to be had: the workers there are do the work, or else this thread.
            if (workers_.empty()) {
                {
                    std::lock_guard lock(mutex_);
                    jobs_.pop_back();
                    queued_.store(jobs_.size(), std::memory_order_release);
                }
                FilterHere(slot);
            }
        }
    }

    void StartWorker() {
        // Allocated here: a thread's first allocation would give it a heap arena of its own.
        ChunkFilter* filter = workerFilters_.emplace_back(std::make_unique<ChunkFilter>()).get();
        workers_.emplace_back([this, filter](std::stop_token stop) { Work(stop, *filter); });
    }

    void Work(const std::stop_token& stop, ChunkFilter& filter) {
        for (;;) {
            if (!Await(workSleepers_, stop,
                       [&] { return queued_.load(std::memory_order_acquire) > 0; }))
                return;
            Slot* slot;
            {
                std::lock_guard lock(mutex_);
                if (jobs_.empty())
                    continue;
                slot = jobs_.front();
                jobs_.pop_front();
                queued_.store(jobs_.size(), std::memory_order_release);
                ++busy_;
            }
            Filter(*slot, filter);
            {
                std::lock_guard lock(mutex_);
                --busy_;
            }
            slot->filtered.store(true, std::memory_order_release);
            Wake(filteredSleepers_);
        }
    }

    // The calling thread waits for the oldest chunk's slot when all are under way; without a
    // writing thread it writes that chunk itself.
    Slot& AwaitFreeSlot() {
        const auto free = [&] {
            return filled_ - written_.load(std::memory_order_acquire) < slots_.size();
        };
        if (writer_.joinable())
            Await(writtenSleepers_, std::stop_token(), free);
        else if (!free())
            WriteOldest(std::stop_token());
        return SlotOf(filled_);
    }

    // Without a writing thread: writes the chunks that are filtered already, in order.
    void WriteWhatIsReady() {
        while (written_.load(std::memory_order_relaxed) < filled_ &&
               SlotOf(written_.load(std::memory_order_relaxed))
                   .filtered.load(std::memory_order_acquire))
            WriteOldest(std::stop_token());
    }

    void AwaitAllWritten() {
        const auto all = [&] { return written_.load(std::memory_order_acquire) == filled_; };
        if (writer_.joinable()) {
            Await(writtenSleepers_, std::stop_token(), all);
            return;
        }
        while (!all())
            WriteOldest(std::stop_token());
    }

    // Waits until every chunk read is written; throws the write error if there was one, after
    // which the rest of the file was not written.
    void FinishWriting() {
        AwaitAllWritten();
        if (skipWrites_.load(std::memory_order_acquire)) {
            skipWrites_.store(false, std::memory_order_relaxed);
            std::rethrow_exception(std::exchange(writeError_, nullptr));
        }
    }

    // The writing thread's work, for one file after the other.
    void WriteAll(const std::stop_token& stop) {
        while (WriteOldest(stop)) {
        }
    }

    // Waits for the oldest chunk not written to be filtered and writes it; false when stop
    // was requested first.
    bool WriteOldest(const std::stop_token& stop) {
        // A slot is filtered only while its chunk waits to be written.
        const auto ready = [&] {
            return SlotOf(written_.load(std::memory_order_relaxed))
                .filtered.load(std::memory_order_acquire);
        };
        if (!Await(filteredSleepers_, stop, ready))
            return false;
        Slot& slot = SlotOf(written_.load(std::memory_order_relaxed));
        slot.filtered.store(false, std::memory_order_relaxed);
        WriteSlot(slot);
        return true;
    }

    // Writes the oldest chunk, or after a write error only counts it.
    void WriteSlot(Slot& slot) {
        if (!skipWrites_.load(std::memory_order_acquire)) {
            try {
                output_->WriteRaw(slot.output.get(), slot.outputSize);
            } catch (...) {
                writeError_ = std::current_exception();
                skipWrites_.store(true, std::memory_order_release);
            }
        }
        written_.fetch_add(1, std::memory_order_release);
        Wake(writtenSleepers_);
    }

    // Waits until `ready` holds, looking out for it a while before sleeping; false when stop
    // was requested first.
    template <typename Ready>
    bool Await(Sleepers& sleepers, const std::stop_token& stop, Ready ready) {
        if (LookOut([&] { return ready() || stop.stop_requested(); }) && ready())
            return true;
        std::unique_lock lock(mutex_);
        ++sleepers.count;
        const bool got = sleepers.wake.wait(lock, stop, ready);
        --sleepers.count;
        return got;
    }

    // After a change that the sleepers may wait for. The lock orders the change before the
    // sleepers' last look at it.
    void Wake(Sleepers& sleepers) {
        std::size_t asleep;
        {
            std::lock_guard lock(mutex_);
            asleep = sleepers.count;
        }
        if (asleep > 0)
            sleepers.wake.notify_all();
    }

    const std::size_t chunkSize_;
    const std::size_t capacity_;
    const unsigned mostWorkers_;
    std::vector<Slot> slots_;
    // The calling thread's: for finding reads, and for the chunks it filters.
    std::unique_ptr<char[]> scratch_;
    ChunkFilter hereFilter_;

    const LineFilter* filter_ = nullptr;
    TextWriter* output_ = nullptr;
    bool ended_ = false;
    std::size_t filled_ = 0;  // the calling thread's own
    std::atomic<std::size_t> written_ = 0;
    // On after a write error (the rest of the file is dropped) or while abandoning a file.
    std::atomic<bool> skipWrites_ = false;
    std::exception_ptr writeError_;

    std::mutex mutex_;
    Sleepers workSleepers_;
    Sleepers filteredSleepers_;
    Sleepers writtenSleepers_;
    std::deque<Slot*> jobs_;
    std::atomic<std::size_t> queued_ = 0;
    std::size_t busy_ = 0;
    std::vector<std::unique_ptr<ChunkFilter>> workerFilters_;
    // Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> workers_;
    std::jthread writer_;
};

unsigned FileConversion::DefaultWorkerCount() {
    const unsigned cores = UsableCoreCount();
    // The reading and the writing thread take a core each.
    return cores <= 2 ? 0 : std::min(cores - 2, kMostWorkers);
}

ChunkWriting FileConversion::DefaultWriting() {
    return UsableCoreCount() <= 1 ? ChunkWriting::Here : ChunkWriting::OwnThread;
}

FileConversion::FileConversion(std::size_t chunkSize, unsigned workers, ChunkWriting writing)
    : pipeline_(std::make_unique<Pipeline>(chunkSize, workers, writing)) {}

FileConversion::~FileConversion() = default;

void FileConversion::ConvertFile(TextReader& input, TextWriter& output, const LineFilter& filter,
                                 ChunkPump& pump) {
    pipeline_->Convert(input, output, filter, pump);
}
