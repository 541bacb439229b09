#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pipeline/Chunk.h"

class TextReader;

// A buffer that a chunk is read into, kept from chunk to chunk: the chunk's lead, the chunk,
// and bytes read after it. Where a chunk ends and where its last read starts are its part of a
// chain: the next chunk starts there, with that read as its lead.
class ChunkBuffer {
public:
    explicit ChunkBuffer(std::size_t capacity)
        : data_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

    const Chunk& View() const { return chunk_; }
    // Once cut: whether the file ends with this chunk, where in the file it ends, and where its
    // last read starts, which is the next chunk's lead.
    bool Last() const { return chunk_.last; }
    std::uint64_t EndPlace() const { return offset_ + end_; }
    std::uint64_t LastReadPlace() const { return offset_ + lastReadStart_; }
    // The line the next chunk starts at, when lines are counted; else 0.
    std::uint64_t NextLine() const { return nextLine_; }

private:
    friend class ChunkReader;
    std::unique_ptr<char[]> data_;
    std::size_t capacity_;
    std::uint64_t offset_ = 0;       // where data_[0] lies in the file
    std::size_t size_ = 0;           // bytes read into data_
    bool atTextEnd_ = false;         // the text ends at size_ (the file's end, or a Ctrl-Z)
    std::size_t end_ = 0;            // where the chunk ends in data_
    std::size_t lastReadStart_ = 0;  // where its last read starts in data_
    std::uint64_t nextLine_ = 0;     // the line after its last line end, when counted
    Chunk chunk_;
};

// Cuts an open file into chunks of about a given size: a chunk ends at the last read end within
// its first `chunkSize` bytes, else after its first read, so that a line longer than a chunk is
// cut between two reads; a chunk holds at most ChunkBytes(chunkSize) bytes, whatever the file.
//
// Chunks are read in turn (Next), or, where the file can be read at any place (a regular file),
// chunk n at the n-th multiple of the chunk size, by as many threads at once as there are
// chunks: each reads ahead its part of the file (ReadAhead) and is then cut, in turn, from where
// the chunk before it ends (CutAfter), reading what more it needs.
class ChunkReader {
public:
    // With `countsLines`, each chunk tells the line it starts at.
    ChunkReader(TextReader& input, std::size_t chunkSize, bool readsAfter,
                bool countsLines = false);

    // The most bytes of a chunk, and the capacity its buffers need.
    static std::size_t ChunkBytes(std::size_t chunkSize);
    static std::size_t Capacity(std::size_t chunkSize);

    // Reads the next chunk into `buffer`, which must not be the buffer of the chunk before:
    // that one, as it was read, gives the new one its lead and the bytes it starts with. False
    // when the file has no more. Read errors propagate as std::system_error.
    bool Next(ChunkBuffer& buffer);

    // Whether chunks after the first that Next read can be read at their places.
    bool ReadsAtPlaces() const;
    // Reads about chunk `number`'s part of the file into `buffer`; any thread, any order.
    void ReadAhead(std::size_t number, ChunkBuffer& buffer) const;
    // Cuts chunk `number`, read ahead into `buffer`, once the chunk before it is cut and is not
    // the last: it starts at `start` with the lead from `leadStart`, at `line` (the places and
    // the line that chunk gives). Reads what more it needs. False when the file ends at `start`.
    bool CutAt(std::uint64_t leadStart, std::uint64_t start, std::uint64_t line, std::size_t number,
               ChunkBuffer& buffer) const;

private:
    // Where chunk `number` is looked for: from its nominal start less a margin for its lead.
    std::uint64_t AheadStart(std::size_t number) const;
    // Reads [offset, offset + size) of the file into `buffer`, from data_[0]; fewer bytes at
    // the text's end.
    void ReadAt(std::uint64_t offset, std::size_t size, ChunkBuffer& buffer) const;
    // Cuts the chunk of `buffer` that starts at data_[start], its lead from data_[lead], at
    // `line`: it ends at the last read end up to data_[limit], or after its first read when
    // there is none.
    void Cut(ChunkBuffer& buffer, std::size_t lead, std::size_t start, std::size_t limit,
             std::size_t number, std::uint64_t line) const;

    TextReader& input_;
    const std::size_t chunkSize_;
    // Bytes to read past a chunk's end: two reads for a converter that looks into them, else one
    // byte, which tells whether the chunk is the last.
    const std::size_t afterSize_;
    const bool countsLines_;
    const ChunkBuffer* before_ = nullptr;
    std::size_t number_ = 0;
    bool ended_ = false;
};
