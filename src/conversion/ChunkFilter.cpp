#include "conversion/ChunkFilter.h"

#include <cstring>

#include "conversion/ByteScanner.h"
#include "conversion/LineFilter.h"
#include "platform/TextFile.h"

namespace {

constexpr std::size_t kReadSize = LineFilter::kReadSize;

constexpr bool IsBlank(char c) {
    return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Whether a line with no NUL, no join pending before it and, where runs are collapsed, no two
// spaces in a row, leaves the filter as it came: its content [begin, end) (before the
// line end) is empty or ends in a byte that trimming keeps and that is no hyphen, and begins
// with a byte that stays where leading blanks go.
bool Unchanged(const char* begin, const char* end, bool leadingBlanksGo) {
    if (begin == end)
        return true;
    const char last = end[-1];
    return !IsBlank(last) && last != '-' && !(leadingBlanksGo && IsBlank(*begin));
}

char* Copy(const char* from, const char* to, char* out) {
    const auto size = static_cast<std::size_t>(to - from);
    std::memcpy(out, from, size);
    return out + size;
}

}  // namespace

ChunkFilter::ChunkFilter()
    : line_(std::make_unique_for_overwrite<char[]>(LineFilter::kBufferSize)) {}

std::size_t ChunkFilter::Convert(const LineFilter& prototype, std::string_view lead,
                                 std::string_view chunk, char* out) {
    LineFilter filter(prototype);
    filter.StartFile();
    const char* leadBytes = lead.data();
    if (TextReader::SplitRead(leadBytes, lead.data() + lead.size(), line_.get(), kReadSize) != 0)
        filter.FilterLine(line_.get());

    const bool leadingBlanksGo = filter.Options().leadingBlankMode != LeadingBlankMode::None;
    const bool collapse = filter.Options().collapseSpaceRuns;
    const char* next = chunk.data();
    const char* const end = next + chunk.size();
    // Bytes before `copied` are in `out`; from there up to `next` they pass as they are.
    const char* copied = next;
    char* written = out;
    ByteScanner lineFeeds(next, end, ByteScanner::Target::LineFeedOrNul);
    ByteScanner spacePairs(next, collapse ? end : next, ByteScanner::Target::SpacePair);
    const char* pair = collapse ? spacePairs.Next(next) : end;
    while (next < end) {
        if (!filter.JoinPending()) {
            // The line's LF, if no NUL comes first (the filter ends the line there) and a read
            // of the line reaches it.
            const char* const lf = lineFeeds.Next(next);
            if (lf < end && *lf == '\n' && lf - next < static_cast<std::ptrdiff_t>(kReadSize - 1)) {
                const bool crLf = lf > next && lf[-1] == '\r';
                const char* const contentEnd = crLf ? lf - 1 : lf;
                if (contentEnd <= pair && Unchanged(next, contentEnd, leadingBlanksGo)) {
                    if (!crLf) {
                        written = Copy(copied, contentEnd, written);
                        *written++ = '\r';
                        *written++ = '\n';
                        copied = lf + 1;
                    }
                    next = lf + 1;
                    continue;
                }
            }
        }
        written = Copy(copied, next, written);
        TextReader::SplitRead(next, end, line_.get(), kReadSize);
        const std::string_view filtered = filter.FilterLine(line_.get());
        written += TextWriter::ToDiskLineEnds(filtered.data(), filtered.size(), written);
        copied = next;
        if (collapse && pair < next)
            pair = spacePairs.Next(next);
    }
    written = Copy(copied, end, written);
    return static_cast<std::size_t>(written - out);
}
