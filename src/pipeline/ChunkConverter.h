#pragma once

#include <cstddef>

struct Chunk;
class TextWriter;

// What a mode does with what the pipeline reads: it converts chunks, each on its own, on any
// of the pipeline's threads, and then takes them one at a time in the file's order. A
// converter keeps its own state for each thread and each chunk under way, numbered by the
// pipeline, so that a chunk costs no allocation.
class ChunkConverter {
public:
    // How many chunks may be under way at once, how many threads may convert them, and the
    // most bytes of a chunk (Chunk::bytes); told before every file.
    struct Room {
        unsigned threads = 1;
        std::size_t slots = 1;
        std::size_t chunkBytes = 0;
    };

    // Whether a conversion looks into the reads after its chunk (Chunk::after).
    virtual bool ReadsAfter() const { return false; }
    // Whether a conversion needs to know the line its chunk starts at (Chunk::firstLine),
    // which costs a count of the line ends of every chunk; asked before every file.
    virtual bool CountsLines() const { return false; }
    // Whether a chunk must be converted by the thread that runs the pipeline, which is the one
    // that opens files.
    virtual bool ConvertsHere(const Chunk& /*chunk*/) const { return false; }

    virtual void Prepare(const Room& room) = 0;
    // Converts a chunk into the state of its slot. Chunks of a file are converted in any order
    // and at the same time on different threads; `thread` is below Room::threads.
    virtual void Convert(const Chunk& chunk, unsigned thread, std::size_t slot) = 0;
    // In the file's order, one at a time: gives what the chunk in `slot` converted to, to
    // `output` (null when nothing is written). A write error propagates; the rest of the file
    // is then not taken.
    virtual void Take(const Chunk& chunk, std::size_t slot, TextWriter* output) = 0;

protected:
    ~ChunkConverter() = default;
};
