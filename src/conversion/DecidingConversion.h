#pragma once

#include <memory>
#include <string>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/DecisionTable.h"

class HyphenDecider;
class HyphenLineConverter;
class ChunkPump;
class TextReader;
class TextWriter;
class WordCounts;
class WorkerPool;

// Converts files with the decider's decisions about their line-end hyphens. A file is read in
// chunks of whole lines, which a HyphenLineConverter each converts on one of several cores;
// the outputs and the report's rows are then taken in the order of the chunks. Made once per
// run: the threads last as long as it does.
class DecidingConversion {
public:
    static constexpr std::size_t kChunkSize = 1 << 20;

    // `table` may be null: no report. Chunks of about `chunkSize` bytes, and at least four
    // reads of the line filter.
    DecidingConversion(const ConversionOptions& options, const HyphenDecider& decider,
                       DecisionTable* table, std::size_t chunkSize = kChunkSize);
    ~DecidingConversion();

    // Converts one open input into `output`, or into nothing when `output` is null (a dry
    // run). `name` is the file's name in the report. Read and write errors propagate as
    // std::system_error; what was written before them stays written.
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const WordCounts& fileWords, ChunkPump& pump);

private:
    struct Slot;
    // A slot of an earlier chunk, whose buffers are already there, or a new one.
    std::unique_ptr<Slot> SpareSlot();

    const ConversionOptions options_;
    const HyphenDecider& decider_;
    DecisionTable* table_;
    const std::size_t chunkSize_;
    std::unique_ptr<WorkerPool> pool_;
    // One a thread of the pool and one for the calling thread.
    std::vector<std::unique_ptr<HyphenLineConverter>> converters_;
    std::vector<std::unique_ptr<Slot>> spare_;
};
