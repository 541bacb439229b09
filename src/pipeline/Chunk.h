#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A piece of a file's raw bytes (as on disk) that converts on its own: it begins where a read
// of the line filter (TextReader::ReadLine with LineFilter::kReadSize) begins and ends where
// one ends, so that its reads are those of the whole file.
struct Chunk {
    // The raw bytes of the read before the chunk; empty at the start of a file.
    std::string_view lead;
    std::string_view bytes;
    // Raw bytes that follow the chunk: its next two reads at least, for a converter that reads
    // after its chunks (ChunkConverter::ReadsAfter), else at least one byte; empty at the end.
    std::string_view after;
    std::size_t number = 0;  // from 0, the file's first chunk
    bool last = false;       // the file ends with it
    // The line of the chunk's first read, from 1, for a converter that counts lines
    // (ChunkConverter::CountsLines); else 0.
    std::uint64_t firstLine = 0;
};
