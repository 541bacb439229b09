#include "conversion/FileConversion.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

#include "conversion/LineFilter.h"
#include "platform/CoreCount.h"
#include "platform/TextFile.h"

namespace {

constexpr unsigned kMostWorkers = 8;
constexpr std::chrono::microseconds kAwaitWork{200};
constexpr std::size_t kReadSize = LineFilter::kReadSize;

// One chunk on its way through the pipeline. The chunk is input[0, cut); input[cut, size) is
// carried into the next chunk. lead holds the raw bytes of the read before the chunk, which
// decides whether the chunk's first line is joined.
struct Slot {
    std::unique_ptr<char[]> input;
    std::size_t size = 0;
    std::size_t cut = 0;
    std::size_t lastReadStart = 0;
    std::unique_ptr<char[]> lead;
    std::size_t leadSize = 0;
    std::unique_ptr<char[]> output;
    std::size_t outputSize = 0;
    const LineFilter* filter = nullptr;
    bool done = false;
};

// Where the bytes can be cut so that the next chunk starts where a read starts: after the last
// LF, else (a line longer than the bytes, whose reads are then all of kReadSize - 1 bytes)
// after the last whole read that a byte follows. 0 when there is no such place yet.
std::size_t CutAfterLastRead(const char* bytes, std::size_t size) {
    if (const void* lf = ::memrchr(bytes, '\n', size))
        return static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
    if (size < kReadSize)
        return 0;
    return (size - 1) / (kReadSize - 1) * (kReadSize - 1);
}

// Where the last read of bytes[0, cut) starts: the reads of its last line counted from the
// line's start (or from bytes, where a read starts).
std::size_t LastReadStart(const char* bytes, std::size_t cut, char* scratch) {
    const void* lf = ::memrchr(bytes, '\n', cut - 1);
    const char* next = lf ? static_cast<const char*>(lf) + 1 : bytes;
    const char* const end = bytes + cut;
    for (;;) {
        const char* const read = next;
        TextReader::SplitRead(next, end, scratch, kReadSize);
        if (next == end)
            return static_cast<std::size_t>(read - bytes);
    }
}

// Filters the chunk's reads into its output with LF as CR LF. The filter starts as at the
// start of a file, then takes the read before the chunk so that it knows whether that read
// was hyphenated, which is all it keeps from one line to the next.
void ConvertChunk(Slot& slot, char* line) {
    LineFilter filter(*slot.filter);
    filter.StartFile();
    const char* lead = slot.lead.get();
    if (TextReader::SplitRead(lead, lead + slot.leadSize, line, kReadSize) != 0)
        filter.FilterLine(line);
    const char* bytes = slot.input.get();
    const char* const end = bytes + slot.cut;
    char* out = slot.output.get();
    while (TextReader::SplitRead(bytes, end, line, kReadSize) != 0) {
        const std::string_view filtered = filter.FilterLine(line);
        out += TextWriter::ToDiskLineEnds(filtered.data(), filtered.size(), out);
    }
    slot.outputSize = static_cast<std::size_t>(out - slot.output.get());
}

}  // namespace

// The calling thread reads chunks and hands them to the workers in turn, then writes their
// outputs in the order of the chunks. A chunk is handed out only once the one that last used
// its slot has been written, so at most slots_.size() chunks are under way.
class FileConversion::Pipeline {
public:
    Pipeline(std::size_t chunkSize, unsigned workers)
        : chunkSize_(std::max<std::size_t>(chunkSize, 1)),
          // Room for one whole read more, so that a chunk of a long line can end after one.
          capacity_(chunkSize_ + kReadSize),
          mostWorkers_(workers),
          slots_(workers + 2),
          line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {
        for (Slot& slot : slots_) {
            slot.input = std::make_unique_for_overwrite<char[]>(capacity_);
            slot.lead = std::make_unique_for_overwrite<char[]>(kReadSize);
            // A read of r raw bytes gives at most 2r bytes on disk (an empty line's LF as
            // CR LF), save the last read of a file, which may give 2r + 2.
            slot.output = std::make_unique_for_overwrite<char[]>(2 * capacity_ + 2);
        }
        workerLines_.reserve(workers);
        workers_.reserve(workers);
    }

    void Convert(TextReader& input, TextWriter& output, const LineFilter& filter, LinePump& pump) {
        filter_ = &filter;
        ended_ = false;
        filled_ = written_ = 0;
        try {
            for (;;) {
                if (filled_ - written_ == slots_.size()) {
                    WriteOldest(output, pump);
                    continue;
                }
                Slot& slot = slots_[filled_ % slots_.size()];
                bool more;
                try {
                    more = Fill(slot, input);
                } catch (const std::system_error&) {
                    // What was read before a read error is written, as line by line it is.
                    WriteAllFilled(output, pump);
                    throw;
                }
                if (!more)
                    break;
                ++filled_;
                // A file that fits in one chunk is converted here: handing it over would cost
                // more than the work.
                if (mostWorkers_ == 0 || (filled_ == 1 && ended_))
                    ConvertHere(slot);
                else
                    Submit(slot);
            }
            WriteAllFilled(output, pump);
        } catch (...) {
            // The workers must be done with the slots before they are filled again.
            for (; written_ < filled_; ++written_)
                WaitUntilDone(slots_[written_ % slots_.size()]).done = false;
            throw;
        }
    }

private:
    // Fills the slot with the next chunk: what the chunk before carried, then bytes read up to
    // the chunk size; false when there is nothing left.
    bool Fill(Slot& slot, TextReader& input) {
        std::size_t size = 0;
        slot.leadSize = 0;
        if (filled_ > 0) {
            const Slot& before = slots_[(filled_ - 1) % slots_.size()];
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
        slot.lastReadStart = LastReadStart(slot.input.get(), cut, line_.get());
        slot.filter = filter_;
        return true;
    }

    void ConvertHere(Slot& slot) {
        ConvertChunk(slot, line_.get());
        std::lock_guard lock(mutex_);
        slot.done = true;
    }

    // Workers start as they are needed: starting and ending a thread costs about as much as
    // converting a chunk, which matters for the files of a few chunks.
    void Submit(Slot& slot) {
        bool wake;
        bool start;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(&slot);
            queued_.store(jobs_.size(), std::memory_order_relaxed);
            wake = sleeping_ > 0;
            start = jobs_.size() > workers_.size() - busy_ && workers_.size() < mostWorkers_;
        }
        if (wake)
            work_.notify_one();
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
                    queued_.store(jobs_.size(), std::memory_order_relaxed);
                }
                ConvertHere(slot);
            }
        }
    }

    void StartWorker() {
        // Allocated here: a thread's first allocation would give it a heap arena of its own.
        char* line =
            workerLines_
                .emplace_back(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize))
                .get();
        workers_.emplace_back([this, line](std::stop_token stop) { Work(stop, line); });
    }

    Slot& WaitUntilDone(Slot& slot) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return slot.done; });
        return slot;
    }

    void WriteAllFilled(TextWriter& output, LinePump& pump) {
        while (written_ < filled_)
            WriteOldest(output, pump);
    }

    void WriteOldest(TextWriter& output, LinePump& pump) {
        Slot& slot = WaitUntilDone(slots_[written_ % slots_.size()]);
        slot.done = false;
        ++written_;
        output.WriteRaw(slot.output.get(), slot.outputSize);
        pump.PumpOneMessage();
    }

    void Work(std::stop_token stop, char* line) {
        for (;;) {
            AwaitWorkBriefly(stop);
            std::unique_lock lock(mutex_);
            ++sleeping_;
            const bool working = work_.wait(lock, stop, [&] { return !jobs_.empty(); });
            --sleeping_;
            if (!working)
                return;
            Slot& slot = *jobs_.front();
            jobs_.pop_front();
            queued_.store(jobs_.size(), std::memory_order_relaxed);
            ++busy_;
            lock.unlock();
            ConvertChunk(slot, line);
            lock.lock();
            --busy_;
            slot.done = true;
            done_.notify_one();
        }
    }

    // Waking a sleeping worker costs the reading thread about as much as reading a chunk, and
    // the next chunk is usually on its way: so a worker looks out for it a while first.
    void AwaitWorkBriefly(const std::stop_token& stop) const {
        const auto until = std::chrono::steady_clock::now() + kAwaitWork;
        while (queued_.load(std::memory_order_relaxed) == 0 && !stop.stop_requested() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }

    const std::size_t chunkSize_;
    const std::size_t capacity_;
    const unsigned mostWorkers_;
    std::vector<Slot> slots_;
    // The calling thread's line buffer, for the chunks it converts and for finding reads.
    std::unique_ptr<char[]> line_;

    const LineFilter* filter_ = nullptr;
    bool ended_ = false;
    std::size_t filled_ = 0;
    std::size_t written_ = 0;

    std::mutex mutex_;
    std::condition_variable_any work_;
    std::condition_variable done_;
    std::deque<Slot*> jobs_;
    std::atomic<std::size_t> queued_ = 0;
    std::size_t sleeping_ = 0;
    std::size_t busy_ = 0;
    std::vector<std::unique_ptr<char[]>> workerLines_;
    // Last, so that the workers stop before what they use goes.
    std::vector<std::jthread> workers_;
};

unsigned FileConversion::DefaultWorkerCount() {
    const unsigned cores = UsableCoreCount();
    return cores <= 1 ? 0 : std::min(cores, kMostWorkers);
}

FileConversion::FileConversion(std::size_t chunkSize, unsigned workers)
    : pipeline_(std::make_unique<Pipeline>(chunkSize, workers)) {}

FileConversion::~FileConversion() = default;

void FileConversion::ConvertFile(TextReader& input, TextWriter& output, const LineFilter& filter,
                                 LinePump& pump) {
    pipeline_->Convert(input, output, filter, pump);
}
