#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnsiText.h"
#include "platform/DosNamespace.h"
#include "platform/DosPathText.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

// Shift-JIS characters whose second byte is the byte of a backslash.
const std::string kHyou = "\x95\x5C";  // 表
const std::string kSo = "\x83\x5C";    // ソ
const std::string kNou = "\x94\x5C";   // 能
const std::string kShi = "\x8E\x86";   // 紙
const std::string kJuu = "\x8F\x5C";   // 十

struct SeparatorCase : NamedCase<SeparatorCase> {
    std::string path;
    std::vector<std::size_t> separators;
};

const SeparatorCase kSeparators[] = {
    {"Ascii", "C:\\A\\B.TXT", {2, 4}},
    {"ShiftJisName", "C:\\" + kHyou + kShi + ".TXT", {2}},
    {"ShiftJisFolderAndName", "C:\\" + kNou + "\\" + kSo + ".TXT", {2, 5}},
    {"SecondByteThenARealBackslash", "C:\\" + kJuu + "\\", {2, 5}},
    {"Utf8FolderThenShiftJisName", "C:\\スキャン\\" + kHyou + kShi, {2, 15}},
    {"Utf8EndingInALeadByteValue", "C:\\ぁ\\X", {2, 6}},
};

class DosSeparatorsTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(DosSeparatorsTest, SecondBytesOfShiftJisAreNoSeparators) {
    EXPECT_EQ(DosSeparators(GetParam().path), GetParam().separators);
}

INSTANTIATE_TEST_SUITE_P(Paths, DosSeparatorsTest, testing::ValuesIn(kSeparators), CaseName());

TEST(DosPathText, BackslashesAsCharacters) {
    EXPECT_FALSE(HoldsBackslash(kHyou + kShi + ".txt"));
    EXPECT_FALSE(HoldsBackslash(kSo + "\x83\x74\x83\x67.txt"));
    EXPECT_TRUE(HoldsBackslash("x\\y.txt"));
    EXPECT_TRUE(HoldsBackslash(kHyou + "\\x"));
    EXPECT_EQ(FindDosCharacter("[" + kHyou + "]", ']'), 3u);
    // ゾ is 0x83 0x5D: its second byte is no "]".
    EXPECT_EQ(FindDosCharacter("[\x83\x5D]", ']'), 3u);
    EXPECT_EQ(AnsiUpper("c:\\スキャン\\" + kHyou + "a.txt"), "C:\\スキャン\\" + kHyou + "A.TXT");
}

// A folder of Shift-JIS-named pages: every page is listed and found by its DOS name, in file
// and folder names alike; a name with a backslash of its own is told apart.
class DosShiftJisNames : public testing::Test {
protected:
    DosShiftJisNames() : dos_(Drives()) {
        temp_.Write("ok.txt", "");
        temp_.Write(kHyou + kShi + ".txt", "");
        temp_.Write(kSo + "\x83\x74\x83\x67.txt", "");
        temp_.Write("x\\y.txt", "");
        temp_.Write(kNou + "/" + kJuu + ".txt", "");
    }
    DriveMap Drives() const {
        DriveMap drives;
        drives.Set('D', temp_.Path());
        return drives;
    }

    TempDir temp_;
    DosNamespace dos_;
};

TEST_F(DosShiftJisNames, ListsEveryNameADosPathCanSpell) {
    EXPECT_EQ(
        dos_.ListFiles("D:\\*.*"),
        (std::vector<std::string>{"ok.txt", kSo + "\x83\x74\x83\x67.txt", kHyou + kShi + ".txt"}));
    const auto listed = dos_.ListRunFiles("D:\\*.TXT");
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->unspellable, (std::vector<std::string>{"x\\y.txt"}));
    EXPECT_EQ(dos_.ListFolders("D:\\*.*"), (std::vector<std::string>{"[" + kNou + "]"}));
    EXPECT_EQ(dos_.ListFiles("D:\\" + kNou + "\\*.*"), (std::vector<std::string>{kJuu + ".txt"}));
}

TEST_F(DosShiftJisNames, ResolvesShiftJisComponentsWhole) {
    EXPECT_EQ(dos_.ToHost("D:\\" + kHyou + kShi + ".TXT"), temp_ / (kHyou + kShi + ".txt"));
    EXPECT_EQ(dos_.ToHost("D:\\" + kNou + "\\" + kJuu + ".TXT"),
              temp_ / (kNou + "/" + kJuu + ".txt"));
    // A new name is created as given, whole.
    EXPECT_EQ(dos_.ToHost("D:\\" + kHyou + kShi + ".000"), temp_ / (kHyou + kShi + ".000"));
    EXPECT_EQ(dos_.ListFiles("D:\\" + kHyou + kShi + ".TXT"),
              (std::vector<std::string>{kHyou + kShi + ".txt"}));
}

// 0xE8 0xA1 0x95 reads as UTF-8 too; before the backslash byte that ends 表 the name could
// have been a UTF-8 folder. The folder tells which entry there is.
TEST_F(DosShiftJisNames, NameThatReadsBothWaysIsFoundByTheEntryThere) {
    const std::string both = "\xE8\xA1" + kHyou;
    temp_.Write(both + ".txt", "");
    EXPECT_EQ(dos_.ToHost("D:\\" + both + ".TXT"), temp_ / (both + ".txt"));
}

}  // namespace
