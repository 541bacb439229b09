/*
 * Checks how the options are read from an INI file in a temporary folder and written back to it.
 * The reading tests put INI text on disk, or none at all, and compare the parsed fields; the
 * writing test fills an OptionsSettings by hand and compares the file's exact bytes. One store
 * serves all rows of the reading table, so each Read has to see the text written just before it.
 */
#include "naming/OptionsSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/SettingsStore.h"
#include "support/TempDir.h"

namespace {

class OptionsSettingsTest : public testing::Test {
protected:
    TempDir temp_;
    // Must stay below temp_: members are initialised in declaration order, and this path is built
    // from temp_.
    SettingsStore store_{temp_ / "MORVANE.INI"};
};

TEST_F(OptionsSettingsTest, WithoutAFileReadsTheDialogsDefaults) {
    const OptionsSettings read = OptionsSettings::Read(store_);
    EXPECT_EQ(read.namingMode, NamingMode::FindFreeNumber);
    EXPECT_EQ(read.extension, ".txt");
    EXPECT_FALSE(read.deleteAllBlanks);
    EXPECT_FALSE(read.deleteUpToColumn);
    // The column is held as text, not as a number.
    EXPECT_EQ(read.column, "4");
    EXPECT_FALSE(read.collapseSpaceRuns);
}

TEST_F(OptionsSettingsTest, ReadsAsTheNextRunActs) {
    const struct {
        const char* name;
        const char* ini;
        NamingMode mode;
        bool deleteAll, deleteUpToColumn, collapse;
    } cases[] = {
        {"Ask", "[Filename]\nMode=1\n", NamingMode::Ask, false, false, false},
        {"OverwriteUnderTheOtherSpelling", "[FILENAME]\nMode=2\n", NamingMode::Overwrite, false,
         false, false},
        {"UnknownModeNumbers", "[Filename]\nMode=7\n", NamingMode::FindFreeNumber, false, false,
         false},
        {"DelAllWinsOverDelColumn", "[Default]\nDelAll=1\nDelColumn=1\n",
         NamingMode::FindFreeNumber, true, false, false},
        {"OnlyOneTurnsBlanksOn", "[Default]\nDelAll=2\nDelColumn=1\nDelSpac3=2\n",
         NamingMode::FindFreeNumber, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        temp_.Write("MORVANE.INI", c.ini);
        const OptionsSettings read = OptionsSettings::Read(store_);
        EXPECT_EQ(read.namingMode, c.mode);
        EXPECT_EQ(read.deleteAllBlanks, c.deleteAll);
        EXPECT_EQ(read.deleteUpToColumn, c.deleteUpToColumn);
        EXPECT_EQ(read.collapseSpaceRuns, c.collapse);
    }
}

// Neither text is checked or completed on the way out: "12x" is stored although it is no number,
// and "doc" gets no dot.
TEST_F(OptionsSettingsTest, WritesEveryKeyAsTyped) {
    OptionsSettings chosen;
    chosen.namingMode = NamingMode::Ask;
    chosen.extension = "doc";
    chosen.deleteUpToColumn = true;
    chosen.column = "12x";
    chosen.collapseSpaceRuns = true;
    chosen.Write(store_);
    EXPECT_EQ(ReadBytes(store_.Path()),
              "[Default]\r\nDelAll=0\r\nDelColumn=1\r\nColumn=12x\r\nDelSpac3=1\r\nExt=doc\r\n"
              "\r\n[Filename]\r\nMode=1\r\n");
}

}  // namespace
