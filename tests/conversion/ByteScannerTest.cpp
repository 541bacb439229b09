#include "conversion/ByteScanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// What the scanner must find, byte by byte.
const char* Naive(const char* from, const char* end, ByteScanner::Target target) {
    for (const char* p = from; p < end; ++p) {
        if (target == ByteScanner::Target::LineFeedOrNul ? *p == '\n' || *p == '\0'
                                                         : *p == ' ' && p + 1 < end && p[1] == ' ')
            return p;
    }
    return end;
}

// Random texts of LFs, NULs, spaces and letters, asked from places that move on by random steps,
// also to places before the answer last given (as a reader that takes a long line's pieces
// does), and around the 64-byte blocks the scanner works in.
TEST(ByteScanner, FindsWhatAByteByByteSearchFinds) {
    std::mt19937 random(14);
    for (const auto target : {ByteScanner::Target::LineFeedOrNul, ByteScanner::Target::SpacePair}) {
        for (int round = 0; round < 5000; ++round) {
            std::string text(random() % 300, 'a');
            for (char& c : text) {
                const auto pick = random() % 10;
                c = pick == 0 ? '\n' : pick == 1 ? '\0' : pick < 4 ? ' ' : 'a';
            }
            const char* const begin = text.data();
            const char* const end = begin + text.size();
            ByteScanner scanner(begin, end, target);
            for (const char* from = begin;; from += 1 + random() % 100) {
                if (from > end)
                    from = end;
                SCOPED_TRACE(testing::Message() << "round " << round << ", from " << from - begin
                                                << " of " << text.size());
                ASSERT_EQ(scanner.Next(from) - begin, Naive(from, end, target) - begin);
                if (from == end)
                    break;
            }
        }
    }
}

}  // namespace
