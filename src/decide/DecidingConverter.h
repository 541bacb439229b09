#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "conversion/HyphenForms.h"
#include "decide/DecisionRows.h"
#include "decide/HyphenDecision.h"
#include "decide/HyphenLineConverter.h"
#include "decide/PinnedFile.h"
#include "pipeline/Chunk.h"
#include "pipeline/ChunkConverter.h"

class ChunkPump;
class HyphenDecider;
class PageChain;
class Pipeline;
class TextReader;
class WordCounts;

// Converts files with the decider's decisions about their line-end hyphens: each chunk of the
// pipeline through a HyphenLineConverter of its thread, which looks into the two reads after
// the chunk; the chunks' outputs are written and their report rows taken in order.
//
// Across files, the files form one stream, as the line filter reads on within a file: a word
// left open at a file's end reads on into the following files (PageChain), each line decided
// with the words of its own file, and the earlier output takes what they give up to the line
// end that closes the word. The next file is then converted whole, starting from the decision
// about the last line before it, and its output leaves out what the earlier one took; its rows
// are its own. Pages without text (empty, or blanks only) are converted on their own and pass
// the join on.
class DecidingConverter final : public ChunkConverter {
public:
    // `rows` may be null: no report.
    DecidingConverter(const ConversionOptions& options, const HyphenDecider& decider,
                      DecisionRows* rows, const HyphenForms& forms = HyphenForms());
    ~DecidingConverter();

    // Converts one open input into `output`, or into nothing when `output` is null (a dry
    // run). `name` is the file's name in the report. Read and write errors propagate as
    // std::system_error; what was written before them stays written. With `chain`, a word left
    // open at the file's end reads on into the following files. `pins` are the reviewed
    // decisions that the file's hyphens take.
    void ConvertFile(Pipeline& pipeline, TextReader& input, TextWriter* output,
                     const std::string& name, const WordCounts& fileWords, ChunkPump& pump,
                     PageChain* chain = nullptr, const FilePins& pins = {});

    // The next file converted is not the one that follows the last: what was taken of it for
    // a word is forgotten.
    void BreakStream() { carries_.clear(); }

    bool ReadsAfter() const override { return true; }
    // A pinned row is found by its line.
    bool CountsLines() const override { return file_.pins.file != nullptr; }
    // The last chunk reads on into the following files on the thread that opens files.
    bool ConvertsHere(const Chunk& chunk) const override {
        return chunk.last && file_.chain != nullptr;
    }
    void Prepare(const Room& room) override;
    void Convert(const Chunk& chunk, unsigned thread, std::size_t slot) override;
    void Take(const Chunk& chunk, std::size_t slot, TextWriter* output) override;

private:
    void Write(TextWriter* output, const char* bytes, std::size_t size);

    const ConversionOptions options_;
    const HyphenDecider& decider_;
    const HyphenForms forms_;
    DecisionRows* rows_;
    std::vector<std::unique_ptr<HyphenLineConverter>> converters_;  // one a thread
    std::vector<HyphenLineConverter::Result> results_;              // one a slot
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
    // The file being converted.
    struct FileState {
        const std::string* name = nullptr;
        const WordCounts* words = nullptr;
        PageChain* chain = nullptr;
        FilePins pins;
        std::optional<Carry> carry;  // what the file before took of this one
        bool leaveOut = false;       // up to the first line end: the file before took it
        std::uint64_t lineBase = 0;
    };
    FileState file_;
};
