/*
 * Checks how the numeric switches of the settings become conversion options, in two layers. The
 * table of switch values calls the derivation directly, and the second test reads the same options
 * from a settings file, which adds key matching and defaults. Both compare the three resulting
 * fields: the blank mode, the column limit and the collapsing of space runs.
 */
#include "conversion/ConversionOptions.h"

#include <gtest/gtest.h>

#include "settings/SettingsStore.h"
#include "support/NamedCase.h"
#include "support/TempDir.h"

namespace {

// The rows below fill this by position, with the name going to the base. Swapping delAll and
// delColumn here would still compile but change what the rows mean.
struct SwitchCase : NamedCase<SwitchCase> {
    int delAll;
    int delColumn;
    std::int16_t column;
    int delSpac3;
    LeadingBlankMode mode;
    bool collapse;
};

class FromSwitchesCase : public testing::TestWithParam<SwitchCase> {};

TEST_P(FromSwitchesCase, DerivesTheFields) {
    const SwitchCase& c = GetParam();
    const ConversionOptions options =
        ConversionOptions::FromSwitches(c.delAll, c.delColumn, c.column, c.delSpac3);
    EXPECT_EQ(options.leadingBlankMode, c.mode);
    // The column comes through unchanged whatever the mode, even -5.
    EXPECT_EQ(options.columnLimit, c.column);
    EXPECT_EQ(options.collapseSpaceRuns, c.collapse);
}

using enum LeadingBlankMode;

// The first two switches count as on just for the value 1, so 2 and -1 are off, while delSpac3 is
// on for any value but 0. With delAll at 1 the column switch is ignored; with delAll at 2 and
// delColumn at 1 the column mode applies.
INSTANTIATE_TEST_SUITE_P(
    Table, FromSwitchesCase,
    testing::Values(SwitchCase{"AllOff", 0, 0, 4, 0, None, false},
                    SwitchCase{"DelAll", 1, 0, 4, 0, DeleteAll, false},
                    SwitchCase{"DelColumn", 0, 1, 7, 0, DeleteUpToColumn, false},
                    SwitchCase{"DelAllWins", 1, 1, 4, 0, DeleteAll, false},
                    SwitchCase{"DelAllTwoIsOff", 2, 1, 4, 0, DeleteUpToColumn, false},
                    SwitchCase{"DelColumnTwoIsOff", 0, 2, 4, 0, None, false},
                    SwitchCase{"DelAllMinusOneIsOff", -1, 0, 4, 0, None, false},
                    SwitchCase{"DelSpac3One", 0, 0, 4, 1, None, true},
                    SwitchCase{"DelSpac3AnyNonZero", 0, 0, 4, 2, None, true},
                    SwitchCase{"DelSpac3Negative", 0, 0, 4, -1, None, true},
                    SwitchCase{"NegativeColumnKept", 0, 1, -5, 0, DeleteUpToColumn, false}),
    CaseName());

TEST(ConversionOptions, ReadsTheFourKeysWithTheirDefaults) {
    const struct {
        const char* name;
        const char* ini;  // nullptr: no settings file
        LeadingBlankMode mode;
        std::int16_t column;
        bool collapse;
    } cases[] = {
        {"NoSettingsFile", nullptr, None, 4, false},
        {"AllFourKeys", "[Default]\r\nDelAll=0\r\nDelColumn=1\r\nColumn=12\r\nDelSpac3=1\r\n",
         DeleteUpToColumn, 12, true},
        {"KeysMatchIgnoringCase", "[DEFAULT]\r\ndelall=1\r\nCOLUMN=0\r\n", DeleteAll, 0, false},
        {"ColumnDefaultsToFour", "[Default]\r\nDelColumn=1\r\n", DeleteUpToColumn, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's file from being read by the next.
        TempDir dir;
        // Without ini text the store gets a path at which no file was written, so the defaults
        // must come out. A written COLUMN=0 must stay 0 and not turn into the default 4.
        const SettingsStore store(c.ini != nullptr ? dir.Write("MORVANE.INI", c.ini)
                                                   : dir / "MORVANE.INI");
        const ConversionOptions options = ConversionOptions::Read(store);
        EXPECT_EQ(options.leadingBlankMode, c.mode);
        EXPECT_EQ(options.columnLimit, c.column);
        EXPECT_EQ(options.collapseSpaceRuns, c.collapse);
    }
}

}  // namespace
