#pragma once

#include <memory>
#include <vector>

#include "conversion/ChunkFilter.h"
#include "pipeline/ChunkConverter.h"

class LineFilter;

// The default conversion: each chunk through the line filter's fast path (ChunkFilter), which
// gives the bytes of reading, filtering and writing the file a line at a time.
class FilterConverter final : public ChunkConverter {
public:
    // `filter` is copied and started as for a new file for every chunk.
    explicit FilterConverter(const LineFilter& filter) : filter_(filter) {}

    void Prepare(const Room& room) override;
    void Convert(const Chunk& chunk, unsigned thread, std::size_t slot) override;
    void Take(const Chunk& chunk, std::size_t slot, TextWriter* output) override;

private:
    struct Output {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };

    const LineFilter& filter_;
    std::vector<std::unique_ptr<ChunkFilter>> filters_;  // one a thread
    std::vector<Output> outputs_;                        // one a slot
    std::size_t outputCapacity_ = 0;
};
