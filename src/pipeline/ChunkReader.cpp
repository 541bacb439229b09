#include "pipeline/ChunkReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "conversion/LineFilter.h"
#include "pipeline/ChunkCuts.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;
constexpr char kCtrlZ = 0x1A;

}  // namespace

ChunkReader::ChunkReader(TextReader& input, std::size_t chunkSize, bool readsAfter,
                         bool countsLines)
    : input_(input),
      chunkSize_(std::max<std::size_t>(chunkSize, 1)),
      // A read takes at most kReadSize - 1 bytes, and one more for the LF of a CR LF.
      afterSize_(readsAfter ? 2 * kReadSize : 1),
      countsLines_(countsLines) {}

std::size_t ChunkReader::ChunkBytes(std::size_t chunkSize) {
    // Up to its limit, or its first read past a start up to a read after the chunk's place; the
    // last chunk also takes what was read after it.
    return std::max<std::size_t>(chunkSize, kReadSize) + 3 * kReadSize;
}

std::size_t ChunkReader::Capacity(std::size_t chunkSize) {
    // The lead, a margin before the chunk's place when it is read there, and a byte more.
    return ChunkBytes(chunkSize) + 2 * kReadSize + 1;
}

bool ChunkReader::Next(ChunkBuffer& buffer) {
    char* const data = buffer.data_.get();
    std::size_t lead = 0;
    std::size_t size = 0;
    std::uint64_t offset = 0;
    std::uint64_t line = 1;
    if (before_ != nullptr) {
        // The last read of the chunk before and what was read after it.
        const ChunkBuffer& before = *before_;
        if (before.Last())
            return false;
        size = before.size_ - before.lastReadStart_;
        std::memcpy(data, before.data_.get() + before.lastReadStart_, size);
        lead = before.end_ - before.lastReadStart_;
        offset = before.offset_ + before.lastReadStart_;
        line = before.nextLine_;
    }
    const std::size_t target = lead + std::max(chunkSize_, 2 * kReadSize) + afterSize_;
    while (size < target && !ended_) {
        const std::size_t got = input_.ReadBlock(data + size, target - size);
        ended_ = got == 0;
        size += got;
    }
    if (size == lead)
        return false;
    buffer.offset_ = offset;
    buffer.size_ = size;
    buffer.atTextEnd_ = ended_;
    Cut(buffer, 0, lead, lead + chunkSize_, number_++, line);
    before_ = &buffer;
    return true;
}

bool ChunkReader::ReadsAtPlaces() const {
    return S_ISREG(input_.Info().st_mode) && input_.CanReadAt();
}

std::uint64_t ChunkReader::AheadStart(std::size_t number) const {
    const std::uint64_t place = static_cast<std::uint64_t>(number) * chunkSize_;
    return place > kReadSize ? place - kReadSize : 0;
}

void ChunkReader::ReadAhead(std::size_t number, ChunkBuffer& buffer) const {
    const std::uint64_t start = AheadStart(number);
    const std::uint64_t limit = static_cast<std::uint64_t>(number + 1) * chunkSize_;
    ReadAt(start, static_cast<std::size_t>(limit - start) + afterSize_, buffer);
}

void ChunkReader::ReadAt(std::uint64_t offset, std::size_t size, ChunkBuffer& buffer) const {
    char* const data = buffer.data_.get();
    const std::size_t want = std::min(size, buffer.capacity_);
    const std::size_t got = input_.ReadAt(offset, data, want);
    buffer.offset_ = offset;
    buffer.size_ = got;
    buffer.atTextEnd_ = got < want;
    // A Ctrl-Z ends the text; one before this chunk ended it at the chunk before.
    if (const void* z = std::memchr(data, kCtrlZ, got)) {
        buffer.size_ = static_cast<std::size_t>(static_cast<const char*>(z) - data);
        buffer.atTextEnd_ = true;
    }
}

bool ChunkReader::CutAt(std::uint64_t leadStart, std::uint64_t start, std::uint64_t line,
                        std::size_t number, ChunkBuffer& buffer) const {
    const std::uint64_t limit =
        std::max<std::uint64_t>(static_cast<std::uint64_t>(number + 1) * chunkSize_, start);
    // Two reads past the start at least: a chunk that starts with a page's blank line ends after
    // the line that follows it (KeepPageBreakWhole).
    const std::uint64_t reach = std::max<std::uint64_t>(limit, start + 2 * kReadSize);
    const std::uint64_t need = reach + afterSize_;
    const bool covered =
        buffer.offset_ <= leadStart && (buffer.offset_ + buffer.size_ >= need || buffer.atTextEnd_);
    if (!covered)
        ReadAt(leadStart, static_cast<std::size_t>(need - leadStart), buffer);
    const auto at = [&](std::uint64_t place) {
        return static_cast<std::size_t>(place - buffer.offset_);
    };
    if (at(start) >= buffer.size_)
        return false;  // the file ended where the chunk before does, as it shrank meanwhile
    Cut(buffer, at(leadStart), at(start), at(limit), number, line);
    return true;
}

void ChunkReader::Cut(ChunkBuffer& buffer, std::size_t lead, std::size_t start, std::size_t limit,
                      std::size_t number, std::uint64_t line) const {
    const char* const data = buffer.data_.get();
    const std::size_t size = buffer.size_;
    std::size_t end = size;
    if (!buffer.atTextEnd_ || size > limit + afterSize_) {
        end = static_cast<std::size_t>(LastReadEnd(data + start, data + limit, data + size) - data);
        if (end == start)  // no read ends before the limit: the chunk is its first read
            end = static_cast<std::size_t>(
                TextReader::ReadEnd(data + start, data + size, kReadSize) - data);
        end = static_cast<std::size_t>(KeepPageBreakWhole(data + start, data + end, data + size) -
                                       data);
    }
    buffer.end_ = end;
    buffer.lastReadStart_ =
        static_cast<std::size_t>(LastReadStart(data + start, data + end) - data);
    buffer.chunk_ = Chunk{{data + lead, start - lead},      {data + start, end - start},
                          {data + end, size - end},         number,
                          buffer.atTextEnd_ && end == size, countsLines_ ? line : 0};
    buffer.nextLine_ =
        countsLines_ ? line + static_cast<std::uint64_t>(std::count(data + start, data + end, '\n'))
                     : 0;
}
