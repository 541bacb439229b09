/*
 * Finds read boundaries by going back to the nearest LF, where a read must end, and stepping
 * forward from there with TextReader::ReadEnd, so earlier lines are not walked again.
 * KeepPageBreakWhole then adjusts a cut already found this way.
 */
#include "pipeline/ChunkCuts.h"

#include <cstring>

#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;

// A read ends after every LF: the reads of the text before `at` that matter start at the last
// LF before it (or at `bytes`).
const char* LineStart(const char* bytes, const char* at) {
    const void* lf = ::memrchr(bytes, '\n', static_cast<std::size_t>(at - bytes));
    return lf != nullptr ? static_cast<const char*>(lf) + 1 : bytes;
}

}  // namespace

const char* LastReadEnd(const char* bytes, const char* limit, const char* end) {
    const char* read = LineStart(bytes, limit);
    if (read == limit)
        return limit;
    for (;;) {
        const char* const next = TextReader::ReadEnd(read, end, kReadSize);
        // A first read that already passes `limit` leaves `read` at its start, so without an
        // earlier LF the result is `bytes`.
        if (next > limit || next == read)
            return read;
        read = next;
    }
}

const char* LastReadStart(const char* bytes, const char* cut) {
    // `cut - 1` skips the LF that may end the last read itself; searching from `cut` would find an
    // empty read. So `cut` must lie past `bytes`.
    const char* read = LineStart(bytes, cut - 1);
    for (;;) {
        const char* const next = TextReader::ReadEnd(read, cut, kReadSize);
        if (next == cut)
            return read;
        read = next;
    }
}

bool IsBlankRead(const char* read, const char* readEnd) {
    while (read != readEnd && (*read == ' ' || *read == '\t' || *read == '\r'))
        ++read;
    // With no LF left, `read` equals `readEnd` and the first test fails before the dereference.
    return read + 1 == readEnd && *read == '\n';
}

bool StartsWithFormFeed(const char* read, const char* end) {
    while (read != end && (*read == ' ' || *read == '\t' || *read == '\r'))
        ++read;
    return read != end && *read == '\f';
}

const char* KeepPageBreakWhole(const char* bytes, const char* cut, const char* end) {
    if (cut == bytes || cut == end || !StartsWithFormFeed(cut, end))
        return cut;
    const char* const last = LastReadStart(bytes, cut);
    if (!IsBlankRead(last, cut))
        return cut;
    // Cutting at `bytes` would leave an empty chunk, so the cut moves forward instead.
    return last != bytes ? last : TextReader::ReadEnd(cut, end, kReadSize);
}
