#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "res/Strings.h"
#include "ui/OptionsDlgFixture.h"

namespace {

using Words = std::vector<std::string>;

TEST_F(OptionsDlgTest, OpensWithTheDefaultsWithoutSettingsOrList) {
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, 111), 1);
        EXPECT_EQ(CheckOf(dialog, 112), 0);
        EXPECT_EQ(CheckOf(dialog, 113), 0);
        EXPECT_EQ(TextOf(dialog, 114), ".txt");
        EXPECT_EQ(ListWords(dialog), Words{});
        EXPECT_EQ(TextOf(dialog, 118), "");
        EXPECT_EQ(CheckOf(dialog, 121), 0);
        EXPECT_EQ(CheckOf(dialog, 123), 0);
        EXPECT_TRUE(ColumnEnabled(dialog));
        EXPECT_EQ(TextOf(dialog, 122), "4");
        EXPECT_EQ(CheckOf(dialog, 125), 0);
        EXPECT_TRUE(dialog.Item<fw::Button>(fw::kIdOk).HasFocus());
        Screenshot("OptionsDlg");
        dialog.PressCancel();
    });
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_FALSE(Exists(ListPath()));
}

TEST_F(OptionsDlgTest, ScreenshotWithWords) {
    WriteList("socio-\r\nco-\r\n\x83\x5c\x81\x5b\x83\x56\x83\x49-\r\n");
    Settings().WriteInt("Default", "DelAll", 1);
    WithOptions([&](fw::Dialog& dialog) {
        Screenshot("OptionsDlgWithWords");
        dialog.PressCancel();
    });
}

struct ModeCase {
    const char* name;
    int stored;
    int checkedBox;

    friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsDlgModeTest : public OptionsDlgTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(OptionsDlgModeTest, StoredModeChecksOneBox) {
    Settings().WriteInt("Filename", "Mode", GetParam().stored);
    WithOptions([&](fw::Dialog& dialog) {
        for (const int box : {111, 112, 113})
            EXPECT_EQ(CheckOf(dialog, box), box == GetParam().checkedBox ? 1 : 0) << "box " << box;
        dialog.PressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Modes, OptionsDlgModeTest,
                         testing::Values(ModeCase{"FindFreeNumber", 0, 111},
                                         ModeCase{"Ask", 1, 113}, ModeCase{"Overwrite", 2, 112},
                                         ModeCase{"Seven", 7, 111}, ModeCase{"Negative", -1, 111}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwitchCase {
    const char* name;
    int delAll, delColumn, delSpac3;  // as stored
    int shownDelAll, shownDelColumn, shownDelSpac3;
    bool columnEnabled;

    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsDlgSwitchTest : public OptionsDlgTest,
                             public testing::WithParamInterface<SwitchCase> {};

// The boxes show what the next Start would do with the stored values.
TEST_P(OptionsDlgSwitchTest, StoredSwitchesShowAsTheRunReadsThem) {
    const SwitchCase& c = GetParam();
    Settings().WriteInt("Default", "DelAll", c.delAll);
    Settings().WriteInt("Default", "DelColumn", c.delColumn);
    Settings().WriteInt("Default", "DelSpac3", c.delSpac3);
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, 121), c.shownDelAll);
        EXPECT_EQ(CheckOf(dialog, 123), c.shownDelColumn);
        EXPECT_EQ(CheckOf(dialog, 125), c.shownDelSpac3);
        EXPECT_EQ(ColumnEnabled(dialog), c.columnEnabled);

        const ConversionOptions stored = ConversionOptions::Read(Settings());
        const ConversionOptions shown = ConversionOptions::FromSwitches(
            CheckOf(dialog, 121), CheckOf(dialog, 123), 4, CheckOf(dialog, 125));
        EXPECT_EQ(shown.leadingBlankMode, stored.leadingBlankMode);
        EXPECT_EQ(shown.collapseSpaceRuns, stored.collapseSpaceRuns);
        dialog.PressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(Switches, OptionsDlgSwitchTest,
                         testing::Values(SwitchCase{"Neither", 0, 0, 0, 0, 0, 0, true},
                                         SwitchCase{"DelAll", 1, 0, 0, 1, 0, 0, false},
                                         SwitchCase{"DelColumn", 0, 1, 0, 0, 1, 0, true},
                                         SwitchCase{"BothDelAllWins", 1, 1, 0, 1, 0, 0, false},
                                         SwitchCase{"DelSpac3", 0, 0, 1, 0, 0, 1, true},
                                         SwitchCase{"HandEditedTwos", 2, 2, 2, 0, 0, 1, true},
                                         SwitchCase{"TwoBesideDelColumn", 2, 1, 0, 0, 1, 0, true},
                                         SwitchCase{"OutOfRange", 7, -1, 7, 0, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Step {
    int click;
    int delAll, delColumn;
    bool columnEnabled;
};

struct ColumnCase {
    const char* name;
    int delAll, delColumn;  // as stored
    std::vector<Step> steps;

    friend void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsDlgColumnTest : public OptionsDlgTest,
                             public testing::WithParamInterface<ColumnCase> {};

TEST_P(OptionsDlgColumnTest, ColumnBoxFollowsTheClicks) {
    Settings().WriteInt("Default", "DelAll", GetParam().delAll);
    Settings().WriteInt("Default", "DelColumn", GetParam().delColumn);
    WithOptions([&](fw::Dialog& dialog) {
        int n = 0;
        for (const Step& step : GetParam().steps) {
            SCOPED_TRACE("click " + std::to_string(++n) + " on " + std::to_string(step.click));
            Click(step.click);
            EXPECT_EQ(CheckOf(dialog, 121), step.delAll);
            EXPECT_EQ(CheckOf(dialog, 123), step.delColumn);
            EXPECT_EQ(ColumnEnabled(dialog), step.columnEnabled);
        }
        dialog.PressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, OptionsDlgColumnTest,
    testing::Values(
        ColumnCase{"DelAllOnDisables", 0, 0, {{121, 1, 0, false}}},
        ColumnCase{"DelAllOffKeepsItDisabledUntilDelColumn",
                   1,
                   0,
                   {{121, 0, 0, false}, {121, 1, 0, false}, {121, 0, 0, false}, {123, 0, 1, true}}},
        ColumnCase{"DelAllOnClearsDelColumn", 0, 1, {{121, 1, 0, false}}},
        ColumnCase{"DelColumnOnClearsDelAll", 1, 0, {{123, 0, 1, true}}},
        ColumnCase{"DelColumnOffDisables", 0, 1, {{123, 0, 0, false}, {123, 0, 1, true}}},
        ColumnCase{"DelColumnOffFromNeither", 0, 0, {{123, 0, 1, true}, {123, 0, 0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NamingCase {
    const char* name;
    int storedMode;
    std::vector<std::pair<int, int>> clicks;  // box clicked, the one checked afterwards

    friend void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsDlgNamingTest : public OptionsDlgTest,
                             public testing::WithParamInterface<NamingCase> {};

TEST_P(OptionsDlgNamingTest, NamingBoxesAreOneChoiceThatCannotBeEmptied) {
    Settings().WriteInt("Filename", "Mode", GetParam().storedMode);
    WithOptions([&](fw::Dialog& dialog) {
        for (const auto& [clicked, checked] : GetParam().clicks) {
            SCOPED_TRACE("click on " + std::to_string(clicked));
            Click(clicked);
            for (const int box : {111, 112, 113})
                EXPECT_EQ(CheckOf(dialog, box), box == checked ? 1 : 0) << "box " << box;
        }
        dialog.PressCancel();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, OptionsDlgNamingTest,
    testing::Values(NamingCase{"CheckedBoxStaysChecked", 0, {{111, 111}, {111, 111}}},
                    NamingCase{"ChoiceMovesToOverwrite", 0, {{112, 112}, {112, 112}}},
                    NamingCase{"ChoiceMovesToAsk", 2, {{113, 113}}},
                    NamingCase{"ChoiceMovesBack", 1, {{112, 112}, {111, 111}, {113, 113}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the dialog's own messages: owned by the dialog, the program's title, no icon.
void ExpectOnlyMessage(const fw::test::Hooks& hooks, const std::string& text) {
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, text);
    EXPECT_EQ(hooks.messages[0].caption, strings::kAppTitle);
    EXPECT_EQ(hooks.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(hooks.messages[0].ownerTemplate, res::kIdOptions);
    EXPECT_EQ(hooks.beeps, 0);
}

// A click that shows the dialog's data again leaves the caret of every edit box where it was.
TEST_F(OptionsDlgTest, ClicksBetweenKeystrokesKeepTheCaret) {
    WithOptions([&](fw::Dialog& dialog) {
        Click(123);
        for (const int box : {114, 118, 122}) {
            SCOPED_TRACE(box);
            Retype(dialog, box, "abc");
            TypeAt(box, 1, "X");
            Click(113);
            Type(box, "Y");
            EXPECT_EQ(TextOf(dialog, box), "aXYbc");
        }
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, AddWithAnEmptyBoxShowsAMessage) {
    WriteList("socio-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Click(119);
        ExpectOnlyMessage(Hooks(), strings::kNothingToAdd);
        EXPECT_EQ(ListWords(dialog), Words{"socio-"});
        EXPECT_TRUE(dialog.IsOpen());
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, AddOfAWordListedInAnotherCaseShowsAMessage) {
    WriteList("socio-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Type(118, "Socio-");
        Click(119);
        ExpectOnlyMessage(Hooks(), strings::kAlreadyListed);
        EXPECT_EQ(ListWords(dialog), Words{"socio-"});
        EXPECT_EQ(TextOf(dialog, 118), "Socio-");
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, AddPutsTheWordAsTypedInItsSortedPlace) {
    WriteList("alpha-\r\nZeta-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Type(118, "Beta-");
        Click(119);
        EXPECT_EQ(ListWords(dialog), (Words{"alpha-", "Beta-", "Zeta-"}));
        EXPECT_EQ(TextOf(dialog, 118), "");
        Type(118, " so cio- ");
        Click(119);
        EXPECT_EQ(ListWords(dialog), (Words{" so cio- ", "alpha-", "Beta-", "Zeta-"}));
        EXPECT_TRUE(Hooks().messages.empty());
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, DeleteWithoutASelectionShowsAMessage) {
    WriteList("a-\r\nb-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Click(120);
        ExpectOnlyMessage(Hooks(), strings::kNothingToDelete);
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "b-"}));
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, DeleteRemovesTheSelectedWordAndLeavesNoSelection) {
    WriteList("a-\r\nb-\r\nc-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        fw::ListBox& list = dialog.Item<fw::ListBox>(117);
        list.SetCurSel(1);
        Click(120);
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "c-"}));
        EXPECT_EQ(list.GetCurSel(), -1);
        Click(120);
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "c-"}));
        ExpectOnlyMessage(Hooks(), strings::kNothingToDelete);
        dialog.PressCancel();
    });
}

struct KeyCase {
    const char* name;
    int focus;
    int key;
    bool saved;

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsDlgKeyTest : public OptionsDlgTest, public testing::WithParamInterface<KeyCase> {};

// Enter presses OK wherever the focus is but on another push button, and the word typed into
// the word box is not added; Esc cancels.
TEST_P(OptionsDlgKeyTest, KeyClosesTheDialog) {
    WriteList("a-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Type(118, "new-");
        Click(125);
        dialog.Item<fw::Control>(GetParam().focus).SetFocus();
        PressKey(GetParam().key);
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_EQ(Hooks().unansweredModals, 0);
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(ListBytes(), "a-\r\n");
    EXPECT_EQ(Stored("Default", "DelSpac3"), GetParam().saved ? "1" : "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Keys, OptionsDlgKeyTest,
                         testing::Values(KeyCase{"EnterInTheWordBox", 118, Qt::Key_Return, true},
                                         KeyCase{"EnterInTheList", 117, Qt::Key_Return, true},
                                         KeyCase{"EnterInTheExtensionBox", 114, Qt::Key_Return,
                                                 true},
                                         KeyCase{"EnterInTheColumnBox", 122, Qt::Key_Enter, true},
                                         KeyCase{"EnterOnACheckBox", 121, Qt::Key_Return, true},
                                         KeyCase{"EscInTheWordBox", 118, Qt::Key_Escape, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
