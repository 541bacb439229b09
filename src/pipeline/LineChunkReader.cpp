/*
 * Cuts a file into chunks at line ends, and finds single reads within bytes already held. Next
 * fills the chunk's buffer, cuts it after its last line feed and keeps the rest in carry_, which
 * starts the next chunk. The two static methods share no state with it; they walk the bytes with
 * TextReader::SplitRead.
 */
#include "pipeline/LineChunkReader.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

bool LineChunkReader::Next(ChunkBytes& chunk) {
    std::string& buffer = chunk.buffer;
    // The extra byte leaves room to read behind the carried bytes, and keeps the size above zero,
    // which doubling could not raise.
    if (buffer.size() < std::max(chunkSize_, carry_.size() + 1))
        buffer.resize(std::max(chunkSize_, carry_.size() + 1));
    std::memcpy(buffer.data(), carry_.data(), carry_.size());
    std::size_t size = carry_.size();
    carry_.clear();
    while (!ended_) {
        if (size == buffer.size()) {
            // With 8 bytes "ab\ncd\nef" the last line feed is at 5, so cut is 6 and "ef" is
            // carried; carry_ thus never holds a line feed.
            if (const void* lf = ::memrchr(buffer.data(), '\n', size)) {
                const auto cut =
                    static_cast<std::size_t>(static_cast<const char*>(lf) - buffer.data()) + 1;
                carry_.assign(buffer, cut, size - cut);
                chunk.size = cut;
                return true;
            }
            buffer.resize(size * 2);  // a line longer than a chunk
        }
        const std::size_t got = input_.ReadBlock(buffer.data() + size, buffer.size() - size);
        ended_ = got == 0;
        size += got;
    }
    chunk.size = size;
    return size > 0;
}

std::string LineChunkReader::LastRead(std::string_view bytes) {
    if (bytes.empty())
        return {};
    const std::size_t last = bytes.back() == '\n' ? bytes.size() - 1 : bytes.size();
    // The search starts before a closing line feed: "a\nb\n" gives "b\n". For "\n" alone, last - 1
    // would wrap round and find that same line feed.
    const std::size_t before = last == 0 ? std::string_view::npos : bytes.rfind('\n', last - 1);
    const char* read = bytes.data() + (before == std::string_view::npos ? 0 : before + 1);
    const char* const end = bytes.data() + bytes.size();
    const auto scratch = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    for (const char* next = read;;) {
        read = next;
        TextReader::SplitRead(next, end, scratch.get(), LineFilter::kReadSize);
        if (next == end)
            return std::string(read, end);
    }
}

std::string LineChunkReader::FirstReads(std::string_view bytes, int count) {
    const char* next = bytes.data();
    const char* const end = next + bytes.size();
    const auto scratch = std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize);
    for (int i = 0; i < count && next != end; ++i)
        TextReader::SplitRead(next, end, scratch.get(), LineFilter::kReadSize);
    return std::string(bytes.data(), next);
}
