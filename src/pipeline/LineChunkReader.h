#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TextReader;

// A chunk's bytes in a buffer that is kept from chunk to chunk: only the first `size` bytes are
// the chunk, so that filling it again costs no clearing.
struct ChunkBytes {
    std::string buffer;
    std::size_t size = 0;

    std::string_view View() const { return {buffer.data(), size}; }
};

// Reads a file's raw bytes (as on disk) in chunks of about a given size that end after a line
// end, so that each chunk starts where a line starts; a line longer than a chunk makes its
// chunk longer. The last chunk ends where the file does.
class LineChunkReader {
public:
    LineChunkReader(TextReader& input, std::size_t chunkSize)
        : input_(input), chunkSize_(chunkSize) {}

    // The next chunk into `chunk`; false, with an empty chunk, when nothing is left. Read errors
    // propagate as std::system_error.
    bool Next(ChunkBytes& chunk);
    bool Ended() const { return ended_ && carry_.empty(); }

    // The raw bytes of the last read of whole lines, and of the first `count` reads, as
    // TextReader::SplitRead cuts them.
    static std::string LastRead(std::string_view bytes);
    static std::string FirstReads(std::string_view bytes, int count);

private:
    TextReader& input_;
    const std::size_t chunkSize_;
    std::string carry_;  // the bytes read after the last line end
    bool ended_ = false;
};
