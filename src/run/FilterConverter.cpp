#include "run/FilterConverter.h"

#include "pipeline/Chunk.h"
#include "platform/TextFile.h"

void FilterConverter::Prepare(const Room& room) {
    // Allocated here, on the running thread: a worker's first allocation would give it a heap
    // arena of its own. A read of r raw bytes gives at most 2r bytes on disk (an empty line's
    // LF as CR LF), save the last read of a file, which may give 2r + 2.
    while (filters_.size() < room.threads)
        filters_.push_back(std::make_unique<ChunkFilter>());
    const std::size_t capacity = 2 * room.chunkBytes + 2;
    if (outputs_.size() < room.slots || outputCapacity_ < capacity) {
        outputs_.resize(room.slots);
        for (Output& output : outputs_)
            output.bytes = std::make_unique_for_overwrite<char[]>(capacity);
        outputCapacity_ = capacity;
    }
}

void FilterConverter::Convert(const Chunk& chunk, unsigned thread, std::size_t slot) {
    Output& output = outputs_[slot];
    output.size = filters_[thread]->Convert(filter_, chunk.lead, chunk.bytes, output.bytes.get());
}

void FilterConverter::Take(const Chunk& /*chunk*/, std::size_t slot, TextWriter* output) {
    if (output != nullptr)
        output->WriteRaw(outputs_[slot].bytes.get(), outputs_[slot].size);
}
