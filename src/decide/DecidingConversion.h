#pragma once

#include <sys/stat.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/HyphenForms.h"
#include "decide/DecisionTable.h"
#include "decide/HyphenDecision.h"
#include "decide/PinnedFile.h"

class HyphenDecider;
class HyphenLineConverter;
class PageChain;
class ChunkPump;
class TextReader;
class TextWriter;
class WordCounts;
class WorkerPool;

// Converts files with the decider's decisions about their line-end hyphens. A file is read in
// chunks of whole lines, which a HyphenLineConverter each converts on one of several cores;
// a thread of its own then writes the outputs and takes the report's rows in the order of the
// chunks, while the calling thread reads on. Made once per run: the threads last as long as it
// does.
//
// Across files, the files form one stream, as for the line filter (LineConversion): a word left
// open at a file's end reads on into the following files, each line decided with the words of
// its own file, and the earlier output takes what they give up to the line end that closes the
// word. The next file is then converted whole, starting from the decision about the last line
// before it, and its output leaves out what the earlier one took; its rows are its own. Pages
// without text (empty, or blanks only) are converted on their own and pass the join on.
class DecidingConversion {
public:
    static constexpr std::size_t kChunkSize = 256 * 1024;

    // `table` may be null: no report. Chunks of about `chunkSize` bytes, and at least four
    // reads of the line filter.
    DecidingConversion(const ConversionOptions& options, const HyphenDecider& decider,
                       DecisionTable* table, std::size_t chunkSize = kChunkSize,
                       const HyphenForms& forms = HyphenForms());
    ~DecidingConversion();

    // Converts one open input into `output`, or into nothing when `output` is null (a dry
    // run). `name` is the file's name in the report. Read and write errors propagate as
    // std::system_error; what was written before them stays written.
    // With `chain`, a word left open at the file's end reads on into the following files.
    // `pins` are the reviewed decisions that the file's hyphens take.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const WordCounts& fileWords, ChunkPump& pump, PageChain* chain = nullptr,
                     const FilePins& pins = {});

    // The next file converted is not the one that follows the last: what was taken of it for
    // a word is forgotten.
    void BreakStream() { carries_.clear(); }

private:
    struct Slot;
    // A slot of an earlier chunk, whose buffers are already there, or a new one.
    std::unique_ptr<Slot> SpareSlot();
    // Hands a chunk to the writing thread, which writes the chunks in order.
    void Enqueue(std::unique_ptr<Slot> slot);
    // Waits until at most `most` chunks wait to be written.
    void AwaitQueue(std::size_t most);
    void WriteAll(const std::stop_token& stop);
    // Writes a converted chunk's output and takes its rows; the next file's carry too.
    void WriteSlot(Slot& slot);
    void Write(const char* bytes, std::size_t size);

    const ConversionOptions options_;
    const HyphenDecider& decider_;
    DecisionTable* table_;
    const std::size_t chunkSize_;
    std::unique_ptr<WorkerPool> pool_;
    // One a thread of the pool and one for the calling thread.
    std::vector<std::unique_ptr<HyphenLineConverter>> converters_;
    // For a following file whose start the last file's output took: the last read before it,
    // the decision about that read, and the file's state then; or a page without text that the
    // join passed over.
    struct Carry {
        std::string lead;
        HyphenDecision decision;
        struct stat page {};
        bool passedOver = false;
    };
    std::deque<Carry> carries_;  // for the following files, the next first
    // The file being converted, as the writing thread writes it.
    struct FileState {
        TextWriter* output = nullptr;
        PageChain* chain = nullptr;
        bool leaveOut = false;  // up to the first line end: the file before took it
        std::uint64_t lineBase = 0;
        std::exception_ptr error;  // a write error, after which nothing more is written
    };
    FileState file_;

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable written_;
    std::deque<std::unique_ptr<Slot>> queue_;  // handed out, to be written in this order
    std::vector<std::unique_ptr<Slot>> spare_;
    // Last, so that it stops before what it uses goes.
    std::jthread writer_;
};
