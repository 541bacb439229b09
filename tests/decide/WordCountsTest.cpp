#include "decide/WordCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The counts against a plain map of folded words, on the words whose places are easy to get
// wrong: the empty word, words around the 255 bytes past which a length takes five bytes,
// words that are each other's beginnings, letter case, and enough words to grow the table
// many times.
TEST(WordCounts, CountsAsAPlainMapDoes) {
    std::vector<std::string> words = {"",
                                      "a",
                                      "A",
                                      "ab",
                                      "-ab-cd",
                                      "--abcd",
                                      std::string(254, 'x'),
                                      std::string(255, 'x'),
                                      std::string(256, 'X'),
                                      std::string(70000, 'y')};
    for (int i = 1; i <= 30000; ++i)
        words.push_back("w" + std::to_string(i * 7919 % 100003));
    WordCounts counts;
    std::map<std::string, std::uint32_t> expected;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto times = static_cast<std::uint32_t>(1 + i % 3);
        counts.Add(words[i], times);
        expected[WordCounts::Folded(words[i])] += times;
    }
    EXPECT_EQ(counts.Size(), expected.size());
    for (const auto& [word, count] : expected)
        EXPECT_EQ(counts.Count(word), count) << word.substr(0, 20);
    EXPECT_EQ(counts.Count("AB"), expected.at("ab"));
    EXPECT_EQ(counts.Count(std::string(257, 'x')), 0u);
    EXPECT_EQ(counts.Count("abc"), 0u);

    WordCounts twice;
    twice.AddAll(counts);
    twice.AddAll(counts);
    EXPECT_EQ(twice.Size(), expected.size());
    for (const auto& [word, count] : expected)
        EXPECT_EQ(twice.Count(word), 2 * count) << word.substr(0, 20);
}

TEST(WordCounts, EmptyCountsAnswerZero) {
    WordCounts counts;
    EXPECT_EQ(counts.Count("word"), 0u);
    EXPECT_EQ(counts.Size(), 0u);
    counts.Reserve(1000);
    EXPECT_EQ(counts.Count("word"), 0u);
    counts.Add("Word");
    EXPECT_EQ(counts.Count("WORD"), 1u);
}

}  // namespace
