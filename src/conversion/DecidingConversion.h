#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/DecisionTable.h"
#include "conversion/HyphenForms.h"

class FollowingInputs;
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
//
// Across files, a word split at a file's end is joined with the first word of the next file
// with text when that file's first line is a whole line that ends in no hyphen: the earlier
// output takes that line up to its line end, and that file's output starts with the rest of
// it. Pages between without text (empty, or blanks only) are converted on their own and pass
// the join on. Otherwise (that first line blank, too long or hyphenated itself, or no file
// with text after) the hyphen is decided as at the end of a file.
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
    void ConvertFile(TextReader& input, TextWriter* output, const std::string& name,
                     const WordCounts& fileWords, ChunkPump& pump,
                     FollowingInputs* following = nullptr);

    // The next file converted is not the one that follows the last: what was taken of it for
    // a word is forgotten.
    void BreakStream() { taken_.clear(); }

private:
    struct Slot;
    // A slot of an earlier chunk, whose buffers are already there, or a new one.
    std::unique_ptr<Slot> SpareSlot();
    struct Taken;
    // Takes what the last file's output took off the start of this file's first chunk, which
    // then starts after it, and writes the rest of that read's bytes; false when the chunk does
    // not start with it.
    static bool DropTakenRead(const Taken& taken, Slot& slot, TextWriter* output);

    const ConversionOptions options_;
    const HyphenDecider& decider_;
    DecisionTable* table_;
    const std::size_t chunkSize_;
    const HyphenForms forms_;
    std::unique_ptr<WorkerPool> pool_;
    // One a thread of the pool and one for the calling thread.
    std::vector<std::unique_ptr<HyphenLineConverter>> converters_;
    std::vector<std::unique_ptr<Slot>> spare_;
    // What the last file's output took of a following file: its first read (raw) and the
    // filtered bytes of that read after its line end; or nothing, for a page without text that
    // the join passed over.
    struct Taken {
        std::string read;
        std::string rest;
        bool passedOver = false;
    };
    std::deque<Taken> taken_;  // for the following files, the next first
};
