/*
 * Checks the text shown on a terminal for a path: each table row pairs a path with what must come
 * out, and one parameterized test compares the two. Whole UTF-8 and Shift-JIS characters pass
 * through, while control characters become backslash escapes.
 */
#include "cli/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

#include "support/NamedCase.h"

namespace {

struct TextCase : NamedCase<TextCase> {
    std::string path;
    std::string shown;
};

// The C1 row splits its literal because a hex escape takes in every hex digit after it: written in
// one piece, \x9B2J would start with the escape \x9B2.
const TextCase kCases[] = {
    {"Plain", "/scans/READ.000", "/scans/READ.000"},
    {"Utf8KeptWhole", "/スキャン/表紙.TXT", "/スキャン/表紙.TXT"},
    {"NewlineCannotForgeALine", "/s/A\n[ B.TXT ]==>[ /etc/x ].000",
     "/s/A\\n[ B.TXT ]==>[ /etc/x ].000"},
    {"TabAndReturn", "/s/a\tb\r", "/s/a\\tb\\r"},
    {"EscapeSequence", "/s/\x1b[2Jx", "/s/\\x1B[2Jx"},
    {"Delete", "/s/a\x7f", "/s/a\\x7F"},
    {"C1ControlInUtf8",
     "/s/a\xC2\x9B"
     "2J",
     "/s/a\\xC2\\x9B2J"},
    {"BackslashOfAUtf8Name", "/s/x\\y.txt", "/s/x\\\\y.txt"},
    // 表 is 0x95 0x5C in Shift-JIS: its second byte is no backslash.
    {"ShiftJisSecondByte", "/s/\x95\x5C\x8E\x86.TXT", "/s/\x95\x5C\x8E\x86.TXT"},
    {"ShiftJisNameWithANewline", "/s/\x95\x5C\n", "/s/\x95\x5C\\n"},
};

class TerminalTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TerminalTextTest, ShowsEveryByteWithoutControllingTheTerminal) {
    EXPECT_EQ(TerminalText(GetParam().path), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Paths, TerminalTextTest, testing::ValuesIn(kCases), CaseName());

}  // namespace
