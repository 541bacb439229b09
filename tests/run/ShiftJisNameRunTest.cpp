#include <gtest/gtest.h>

#include <string>

#include "support/DosWorld.h"

namespace {

using BatchRunShiftJisName = DosWorld<>;

// テキスト.txt in Shift-JIS: the second bytes of テ (0x83 0x65) and ト (0x83 0x67) have the
// values of "e" and "g" and must not be upper-cased into another name.
TEST_F(BatchRunShiftJisName, KeepsDoubleByteCharactersOfTheOutputName) {
    const std::string stem = "\x83\x65\x83\x4C\x83\x58\x83\x67";
    Input(stem + ".txt", "hy-\r\nphen\r\n");
    const RunSummary summary = Run();
    EXPECT_EQ(summary.converted, 1);
    EXPECT_EQ(host_.statuses.at(0), "[ " + stem + ".TXT ]==>[ D:\\" + stem + ".000 ]");
    EXPECT_EQ(Output(stem + ".000"), "hyphen\r\n");
}

}  // namespace
