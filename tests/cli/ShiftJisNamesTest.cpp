#include <gtest/gtest.h>

#include <string>

#include "cli/CliFixture.h"

namespace {

class ShiftJisNames : public CliFixture {};

const std::string kHyoushi = "\x95\x5C\x8E\x86";  // 表紙: 表 ends in the byte of a backslash

// No page is lost in silence: a Shift-JIS name whose character ends in 0x5C is converted like
// any other, and a name with a backslash of its own, which no DOS name can hold, is told and
// makes the exit status 1.
TEST_F(ShiftJisNames, EveryPageIsConvertedOrTold) {
    Scan("ok.txt", "a\r\n");
    Scan(kHyoushi + ".txt", "hy-\r\nphen\r\n");
    Scan("x\\y.txt", "x\r\n");
    EXPECT_EQ(Main({"--convert", scans_, "*.*"}), 1);
    EXPECT_EQ(ReadBytes(Scans("OK.000")), "a\r\n");
    EXPECT_EQ(ReadBytes(Scans(kHyoushi + ".000")), "hyphen\r\n");
    EXPECT_NE(out_.str().find("[ " + kHyoushi + ".TXT ]==>[ " + Scans(kHyoushi + ".000") + " ]"),
              std::string::npos)
        << out_.str();
    EXPECT_NE(err_.str().find(Scans("x\\\\y.txt") + ": the name holds a backslash"),
              std::string::npos)
        << err_.str();
}

TEST_F(ShiftJisNames, OneFileOrPatternNamedInShiftJis) {
    Scan(kHyoushi + ".txt", "hy-\r\nphen\r\n");
    EXPECT_EQ(Main({"--convert", Scans(kHyoushi + ".txt")}), 0) << err_.str();
    EXPECT_EQ(ReadBytes(Scans(kHyoushi + ".000")), "hyphen\r\n");
    EXPECT_EQ(Main({"--convert", scans_, kHyoushi + ".*"}), 0) << err_.str();
    EXPECT_EQ(ReadBytes(Scans(kHyoushi + ".001")), "hyphen\r\n");
    Scan("x\\y.txt", "x\r\n");
    EXPECT_EQ(Main({"--convert", Scans("x\\y.txt")}), 1);
    EXPECT_NE(err_.str().find("the name holds a backslash"), std::string::npos) << err_.str();
}

}  // namespace
