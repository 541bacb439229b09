#include "pipeline/ChunkCuts.h"

#include <cstring>

#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;

}  // namespace

std::size_t CutAfterLastRead(const char* bytes, std::size_t size) {
    if (const void* lf = ::memrchr(bytes, '\n', size))
        return static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
    if (size < kReadSize)
        return 0;
    return (size - 1) / (kReadSize - 1) * (kReadSize - 1);
}

// The reads of the last line are counted from the line's start (or from bytes, where a read
// starts).
std::size_t LastReadStart(const char* bytes, std::size_t cut, char* scratch) {
    const void* lf = ::memrchr(bytes, '\n', cut - 1);
    const char* next = lf ? static_cast<const char*>(lf) + 1 : bytes;
    const char* const end = bytes + cut;
    for (;;) {
        const char* const read = next;
        TextReader::SplitRead(next, end, scratch, kReadSize);
        if (next == end)
            return static_cast<std::size_t>(read - bytes);
    }
}
