#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pipeline/Chunk.h"

class TextReader;

// A buffer that a chunk is read into, kept from chunk to chunk. It holds the chunk's lead, the
// chunk, and the bytes read after it, which the next chunk starts with.
class ChunkBuffer {
public:
    explicit ChunkBuffer(std::size_t capacity)
        : data_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

    const Chunk& View() const { return chunk_; }

private:
    friend class ChunkReader;
    std::unique_ptr<char[]> data_;
    std::size_t capacity_;
    std::size_t size_ = 0;           // bytes read into data_
    std::size_t end_ = 0;            // where the chunk ends in data_
    std::size_t lastReadStart_ = 0;  // where its last read starts: the next chunk's lead
    Chunk chunk_;
};

// Cuts an open file into chunks of about a given size (ChunkCuts.h): a chunk ends after the last
// read that ends in its first `chunkSize` bytes, so that a line longer than a chunk is cut
// between two reads; a chunk holds at most ChunkBytes(chunkSize) bytes, whatever the file.
class ChunkReader {
public:
    // With `countsLines`, each chunk tells the line it starts at.
    ChunkReader(TextReader& input, std::size_t chunkSize, bool readsAfter,
                bool countsLines = false);

    // The most bytes of a chunk, and the capacity its buffers need.
    static std::size_t ChunkBytes(std::size_t chunkSize);
    static std::size_t Capacity(std::size_t chunkSize);

    // Reads the next chunk into `buffer`, which must not be the buffer of the chunk before:
    // that one, still as it was read, gives the new one its lead and the bytes it starts with.
    // False when the file has no more. Read errors propagate as std::system_error.
    bool Next(ChunkBuffer& buffer);

private:
    TextReader& input_;
    const std::size_t chunkSize_;
    // Bytes to read past a chunk's end: two reads for a converter that looks into them, else one
    // byte, which tells whether the chunk is the last.
    const std::size_t afterSize_;
    const bool countsLines_;
    const ChunkBuffer* before_ = nullptr;
    std::size_t number_ = 0;
    std::uint64_t lineEnds_ = 0;  // in the chunks before, when counted
    bool ended_ = false;
    std::unique_ptr<char[]> scratch_;
};
