#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

class LineFilter;

// Converts a chunk of a file's raw bytes (CR LF on disk) into the bytes on disk that reading
// it a line at a time, filtering each read and writing the result would give. Most lines of a
// text pass the filter unchanged; those are copied as they stand, many lines at a time, with
// only their line ends made CR LF. Every read that the copy cannot prove unchanged goes through
// the line filter, which stays the one definition of the conversion.
class ChunkFilter {
public:
    ChunkFilter();

    // `lead`: the raw bytes of the read before the chunk, empty at the start of a file; its
    // filtering tells whether the chunk's first line is joined. `chunk` begins where a read
    // begins and ends where one ends (see ChunkCuts.h). `out` needs room for 2 * chunk.size()
    // + 2 bytes. `prototype` is copied and started as for a new file. Returns the bytes put in
    // `out`.
    std::size_t Convert(const LineFilter& prototype, std::string_view lead, std::string_view chunk,
                        char* out);

private:
    std::unique_ptr<char[]> line_;
};
