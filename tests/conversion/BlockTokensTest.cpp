/*
 * Checks a tokenizer that works through text in blocks against a plain walk by characters, which
 * serves as the reference. Each text, whether chosen by hand or drawn at random, goes through one
 * helper that runs the block version twice, with different memory behind the text, and compares
 * the token lists in order. The ASCII test stands apart and checks fixed answers.
 */
#include "conversion/BlockTokens.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "conversion/LineWords.h"

namespace {

std::vector<std::string> ByCharacters(std::string_view text) {
    std::vector<std::string> tokens;
    LineWords::ForEachToken(text, [&](std::string_view token) { tokens.emplace_back(token); });
    return tokens;
}

// The tokens of `text` found by blocks, once with nothing readable past its end and once in a
// buffer whose bytes past the end are letters, which must count for nothing.
void ExpectSameTokens(const std::string& text) {
    // The walk by characters sets the expected list, so a fault shared by both tokenizers would
    // pass unseen here.
    const std::vector<std::string> expected = ByCharacters(text);
    std::vector<std::string> alone;
    // The second argument marks where readable memory ends. Here it equals the end of the text, so
    // a last partial block has no spare bytes to load.
    BlockTokens::ForEach(text, text.data() + text.size(),
                         [&](const char* token, std::size_t n) { alone.emplace_back(token, n); });
    EXPECT_EQ(alone, expected);
    // The 80 added letters exceed one 64-byte block. If they counted, a text ending in "a" would
    // yield a longer last token.
    const std::string buffer = text + std::string(80, 'x');
    std::vector<std::string> inBuffer;
    BlockTokens::ForEach(
        std::string_view(buffer.data(), text.size()), buffer.data() + buffer.size(),
        [&](const char* token, std::size_t n) { inBuffer.emplace_back(token, n); });
    EXPECT_EQ(inBuffer, expected);
}

TEST(BlockTokens, FindsTheTokensThatTheWalkByCharactersFinds) {
    // Lengths are picked so that the edge falls at byte 64: 61 blanks and "end" fill bytes 0 to
    // 63, while 63 letters put the hyphen at byte 63 and 64 letters put it at byte 64.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"one letter", "a"},
        {"words and punctuation", "A well-known, self-evident fact."},
        {"hyphens that join nothing", "-a- a-- --b a--b - x-"},
        {"bytes beside the letters", "@A[Z`a{z 0x9 _q_"},
        {"blanks and NUL", "\tone\r\ntwo\0three  "},
        {"token across a block", std::string(60, ' ') + "crossing the line"},
        {"token of a whole block", std::string(64, 'q') + " next"},
        {"tokens of two whole blocks", std::string(128, 'Q')},
        {"token ending at a block", std::string(61, ' ') + "end" + " more"},
        {"token starting at a block", std::string(64, ' ') + "start"},
        {"hyphen at the last byte of a block", std::string(63, 'a') + "-b c"},
        {"hyphen at the first byte of a block", std::string(64, 'a') + "-b c"},
        {"hyphen after a block's last letter", std::string(63, ' ') + "a-b"},
        {"hyphen ending a block", std::string(63, 'a') + "- b"},
        {"Shift-JIS second bytes", "\x83\x41\x83\x43 ok \x82\x60pq"},
        {"lead byte at the end", "word\x83"},
        {"high bytes beyond a block", std::string(70, 'a') + "\xE0" + "bc de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameTokens(c.text);
    }
}

// Texts drawn from the bytes that matter, of every length around the block size.
TEST(BlockTokens, AgreesOnDrawnTexts) {
    // The last three bytes are left out in even rounds by the "size() - 3" below, which keeps
    // those texts ASCII. Hyphen and space are listed twice to be drawn more often.
    const std::string bytes = "aZqm--  \t@[`{09\x83\x41\x82";
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 200, ' ');
        const bool ascii = round % 2 == 0;
        for (char& c : text)
            c = bytes[random() % (ascii ? bytes.size() - 3 : bytes.size())];
        SCOPED_TRACE(text);
        ExpectSameTokens(text);
        // The helper's EXPECT checks don't stop the loop, so this ends it at the first text that
        // differs.
        if (HasFailure())
            return;
    }
}

TEST(BlockTokens, TellsAsciiText) {
    EXPECT_TRUE(BlockTokens::IsAscii(""));
    // 0x7F is the highest ASCII value and 0x80 the first beyond it. The high byte is tried at the
    // end and at the start.
    EXPECT_TRUE(BlockTokens::IsAscii(std::string(100, 'a') + "\x7F"));
    EXPECT_FALSE(BlockTokens::IsAscii(std::string(17, 'a') + "\x80"));
    EXPECT_FALSE(BlockTokens::IsAscii("\xFF" + std::string(17, 'a')));
}

}  // namespace
