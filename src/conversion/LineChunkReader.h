#pragma once

#include <cstddef>
#include <string>

class TextReader;

// Reads a file's raw bytes (as on disk) in chunks of about a given size that end after a line
// end, so that each chunk starts where a line starts; a line longer than a chunk makes its
// chunk longer. The last chunk ends where the file does.
class LineChunkReader {
public:
    LineChunkReader(TextReader& input, std::size_t chunkSize)
        : input_(input), chunkSize_(chunkSize) {}

    // The next chunk into `bytes`; false, with `bytes` empty, when nothing is left. Read errors
    // propagate as std::system_error.
    bool Next(std::string& bytes);
    bool Ended() const { return ended_ && carry_.empty(); }

    // The raw bytes of the last read of whole lines, and of the first `count` reads, as
    // TextReader::SplitRead cuts them.
    static std::string LastRead(const std::string& bytes);
    static std::string FirstReads(const std::string& bytes, int count);

private:
    TextReader& input_;
    const std::size_t chunkSize_;
    std::string carry_;  // the bytes read after the last line end
    bool ended_ = false;
};
