/*
 * Checks a tally that counts tokens without regard to letter case and also knows a token's count
 * within the file that last held it. Tokens go in through Add with a file number and come out
 * through ForEach as totals, or through FileCount for one file. The tests compare these with a
 * plain map or with fixed tables, mostly on tokens whose length or first bytes make them easy to
 * confuse.
 */
#include "decide/TokenTally.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "decide/WordCounts.h"

namespace {

// A plain emplace would silently drop a token handed out twice, so its result is checked: each
// distinct token has to come once, with its full count.
std::map<std::string, std::uint32_t> Counts(const TokenTally& tally) {
    std::map<std::string, std::uint32_t> counts;
    tally.ForEach([&](std::string_view token, std::uint32_t count) {
        EXPECT_TRUE(counts.emplace(token, count).second) << token;
    });
    return counts;
}

// The tally against a plain map, on tokens whose keys are easy to get wrong: the lengths
// around the 8 and 16 bytes that a key holds inline, long tokens alike in their first 16
// bytes, letter case, and enough distinct tokens to grow the table several times.
TEST(TokenTally, CountsAsAPlainMapDoes) {
    std::vector<std::string> tokens = {"a",
                                       "A",
                                       "ab",
                                       "abcdefg",
                                       "abcdefgh",
                                       "ABCDEFGHI",
                                       "abcdefghijklmno",
                                       "abcdefghijklmnop",
                                       "abcdefghijklmnopq",
                                       "abcdefghijklmnopr",
                                       "abcdefghijklmnopqrstuvwxyz-abc",
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ-ABC",
                                       "well-known",
                                       "Well-Known"};
    // Spells i in base 26, lowest digit first, and adds up to 22 letters z, so that no two tokens
    // are equal even after folding. For 27 the digits are 1 and 1, the letters are capitals as 27
    // divides by 3, and the token is "BB-zzzz".
    for (int i = 1; i <= 20000; ++i) {
        std::string token;
        for (int n = i; n > 0; n /= 26)
            token += static_cast<char>((i % 3 == 0 ? 'A' : 'a') + n % 26);
        tokens.push_back(token + "-" + std::string(i % 23, 'z'));
    }
    TokenTally tally;
    std::map<std::string, std::uint32_t> expected;
    // The rounds take each token, then every second from index 1, then every third from index 2,
    // so the counts differ. "a" is added once and "A" twice, which makes 3 under "a".
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = round; i < tokens.size(); i += 1 + round) {
            tally.Add(tokens[i], 1);
            ++expected[WordCounts::Folded(tokens[i])];
        }
    }
    EXPECT_EQ(Counts(tally), expected);
}

TEST(TokenTally, BytesReadPastTheTokenCountForNothing) {
    const std::string buffer = "wordWORDsomethingfollowing-it and-more-letters";
    // The end of the bytes that Add may read, which lies well past each token. "word" is followed
    // by "WORD" in the buffer and still has to share a key with the separate "WORD" added below,
    // giving 2.
    const char* const readable = buffer.data() + buffer.size();
    TokenTally tally;
    for (const std::size_t length : {1, 4, 8, 9, 16, 17, 26})
        tally.Add(std::string_view(buffer.data(), length), 1, readable);
    tally.Add("WORD", 1);
    const std::map<std::string, std::uint32_t> expected = {
        {"w", 1},
        {"word", 2},
        {"wordword", 1},
        {"wordwords", 1},
        {"wordwordsomethin", 1},
        {"wordwordsomething", 1},
        {"wordwordsomethingfollowing", 1},
    };
    EXPECT_EQ(Counts(tally), expected);
}

TEST(TokenTally, KnowsTheCountsOfTheLastFile) {
    TokenTally tally;
    // Each count returned is the token's count in that file so far.
    const struct {
        const char* token;
        std::uint32_t file;
        std::uint32_t inFile;
    } added[] = {
        {"Alpha", 1, 1},
        {"alpha", 1, 2},
        {"beta", 1, 1},
        {"a-very-long-compound-word", 1, 1},
        {"alpha", 2, 1},
        {"gamma", 2, 1},
        {"A-Very-Long-Compound-Word", 2, 1},
        {"a-very-long-compound-word", 2, 2},
    };
    // The files have to come one after the other: the return value starts again at 1 when a token
    // turns up in a new file.
    for (const auto& a : added) {
        SCOPED_TRACE(std::string(a.token) + " in file " + std::to_string(a.file));
        EXPECT_EQ(tally.Add(a.token, a.file), a.inFile);
    }
    const struct {
        const char* folded;
        std::uint32_t file;
        std::uint32_t count;
    } cases[] = {
        {"alpha", 2, 1},
        {"alpha", 1, 0},  // counted again in a later file
        {"beta", 1, 1},
        {"beta", 2, 0},
        {"gamma", 2, 1},
        {"a-very-long-compound-word", 2, 2},
        {"a-very-long-compound-wore", 2, 0},
        {"delta", 2, 0},
    };
    // "beta" still answers for file 1 because file 2 doesn't hold it. The word ending in "wore"
    // differs from a counted one only in its 25th and last byte, so a match on the first 16 would
    // be wrong.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folded) + " in file " + std::to_string(c.file));
        EXPECT_EQ(tally.FileCount(c.folded, c.file), c.count);
    }
}

}  // namespace
