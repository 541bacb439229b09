#include "pipeline/ChunkReader.h"

#include <algorithm>
#include <cstring>

#include "conversion/LineFilter.h"
#include "pipeline/ChunkCuts.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;

// A read takes at most kReadSize - 1 bytes, and one more for the LF of a CR LF.
constexpr std::size_t kMostReadBytes = kReadSize;

}  // namespace

ChunkReader::ChunkReader(TextReader& input, std::size_t chunkSize, bool readsAfter,
                         bool countsLines)
    : input_(input),
      chunkSize_(std::max<std::size_t>(chunkSize, 1)),
      afterSize_(readsAfter ? 2 * kMostReadBytes : 1),
      countsLines_(countsLines),
      scratch_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

std::size_t ChunkReader::ChunkBytes(std::size_t chunkSize) {
    // Past chunkSize bytes that no read end falls in, a chunk ends after its first whole read;
    // the last chunk may also take what was read after it.
    return std::max<std::size_t>(chunkSize, kReadSize) + 2 * kMostReadBytes;
}

std::size_t ChunkReader::Capacity(std::size_t chunkSize) {
    return kMostReadBytes + ChunkBytes(chunkSize);
}

bool ChunkReader::Next(ChunkBuffer& buffer) {
    char* const data = buffer.data_.get();
    std::size_t lead = 0;
    std::size_t size = 0;
    if (before_ != nullptr) {
        // The last read of the chunk before and what was read after it.
        const ChunkBuffer& before = *before_;
        if (before.chunk_.last)
            return false;
        size = before.size_ - before.lastReadStart_;
        std::memcpy(data, before.data_.get() + before.lastReadStart_, size);
        lead = before.end_ - before.lastReadStart_;
    }
    std::size_t limit = lead + chunkSize_ + afterSize_;
    std::size_t end;
    for (;;) {
        while (size < limit && !ended_) {
            const std::size_t got = input_.ReadBlock(data + size, limit - size);
            ended_ = got == 0;
            size += got;
        }
        if (ended_) {
            end = size;
            break;
        }
        end = lead + CutAfterLastRead(data + lead, size - lead - afterSize_);
        if (end > lead)
            break;
        // A line longer than a small chunk: it ends after the line's first whole read.
        limit = lead + kReadSize + afterSize_;
    }
    if (end == lead)
        return false;
    buffer.size_ = size;
    buffer.end_ = end;
    buffer.lastReadStart_ = lead + LastReadStart(data + lead, end - lead, scratch_.get());
    buffer.chunk_ = Chunk{{data, lead}, {data + lead, end - lead}, {data + end, size - end},
                          number_++,    ended_ && end == size,     0};
    if (countsLines_) {
        buffer.chunk_.firstLine = lineEnds_ + 1;
        lineEnds_ += static_cast<std::uint64_t>(std::count(data + lead, data + end, '\n'));
    }
    before_ = &buffer;
    return true;
}
