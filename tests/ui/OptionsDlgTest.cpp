/*
 * Tests how the options dialog shows stored settings and how it reacts to clicks, typing and keys
 * while it is open. The tests store settings or a word list first, because the dialog reads them
 * when it opens, and then work in it through WithOptions. Parameterized suites cover the naming
 * boxes, the clean-up switches, the column box and the closing keys; single tests cover the word
 * list and its messages. Most scripts end with Cancel, so their checks concern the dialog itself
 * and not the files.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "conversion/ConversionOptions.h"
#include "res/ControlIds.h"
#include "res/Strings.h"
#include "support/NamedCase.h"
#include "support/qt/ExpectMessage.h"
#include "ui/OptionsDlgFixture.h"

namespace {

namespace ids = res::options;

using Words = std::vector<std::string>;

TEST_F(OptionsDlgTest, OpensWithTheDefaultsWithoutSettingsOrList) {
    WithOptions([&](fw::Dialog& dialog) {
        EXPECT_EQ(CheckOf(dialog, ids::kFindFreeNumber), 1);
        EXPECT_EQ(CheckOf(dialog, ids::kOverwrite), 0);
        EXPECT_EQ(CheckOf(dialog, ids::kAsk), 0);
        EXPECT_EQ(TextOf(dialog, ids::kExtension), ".txt");
        EXPECT_EQ(ListWords(dialog), Words{});
        EXPECT_EQ(TextOf(dialog, ids::kWord), "");
        EXPECT_EQ(CheckOf(dialog, ids::kDelAll), 0);
        EXPECT_EQ(CheckOf(dialog, ids::kDelColumn), 0);
        // The column box is enabled here although DelColumn is off. Switching DelColumn on and off
        // again would leave it disabled, as the column cases further down show.
        EXPECT_TRUE(ColumnEnabled(dialog));
        EXPECT_EQ(TextOf(dialog, ids::kColumn), "4");
        EXPECT_EQ(CheckOf(dialog, ids::kDelSpac3), 0);
        EXPECT_TRUE(dialog.Item<fw::Button>(fw::kIdOk).HasFocus());
        Screenshot("OptionsDlg");
        dialog.PressCancel();
    });
    EXPECT_TRUE(Hooks().messages.empty());
    // Opening the dialog and cancelling it must not create a list file.
    EXPECT_FALSE(Exists(ListPath()));
}

// Takes a picture only and checks no values. The list includes a Shift-JIS word, and DelAll is on,
// which shows the column box disabled.
TEST_F(OptionsDlgTest, ScreenshotWithWords) {
    WriteList("socio-\r\nco-\r\n\x83\x5c\x81\x5b\x83\x56\x83\x49-\r\n");
    Settings().WriteInt("Default", "DelAll", 1);
    WithOptions([&](fw::Dialog& dialog) {
        Screenshot("OptionsDlgWithWords");
        dialog.PressCancel();
    });
}

// A stored naming mode and the one box that has to be checked for it.
struct ModeCase : NamedCase<ModeCase> {
    int stored;
    int checkedBox;
};

class OptionsDlgModeTest : public OptionsDlgTest, public testing::WithParamInterface<ModeCase> {};

// Looks at all three boxes for each stored mode, so a second checked box fails as well as a
// missing one.
TEST_P(OptionsDlgModeTest, StoredModeChecksOneBox) {
    Settings().Write(keys::kNamingMode, GetParam().stored);
    WithOptions([&](fw::Dialog& dialog) {
        for (const int box : {ids::kFindFreeNumber, ids::kOverwrite, ids::kAsk})
            EXPECT_EQ(CheckOf(dialog, box), box == GetParam().checkedBox ? 1 : 0) << "box " << box;
        dialog.PressCancel();
    });
}

// Modes 0, 1 and 2 have a box each. The values 7 and -1 stand for no mode and fall back to the box
// of mode 0.
INSTANTIATE_TEST_SUITE_P(Modes, OptionsDlgModeTest,
                         testing::Values(ModeCase{"FindFreeNumber", 0, ids::kFindFreeNumber},
                                         ModeCase{"Ask", 1, ids::kAsk},
                                         ModeCase{"Overwrite", 2, ids::kOverwrite},
                                         ModeCase{"Seven", 7, ids::kFindFreeNumber},
                                         ModeCase{"Negative", -1, ids::kFindFreeNumber}),
                         CaseName());

// Raw numbers as they may stand in the settings, beside the check states expected for them. The
// two sets differ where a number is out of range or two switches exclude each other.
struct SwitchCase : NamedCase<SwitchCase> {
    int delAll, delColumn, delSpac3;  // as stored
    int shownDelAll, shownDelColumn, shownDelSpac3;
    bool columnEnabled;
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
        EXPECT_EQ(CheckOf(dialog, ids::kDelAll), c.shownDelAll);
        EXPECT_EQ(CheckOf(dialog, ids::kDelColumn), c.shownDelColumn);
        EXPECT_EQ(CheckOf(dialog, ids::kDelSpac3), c.shownDelSpac3);
        EXPECT_EQ(ColumnEnabled(dialog), c.columnEnabled);

        const ConversionOptions stored = ConversionOptions::Read(Settings());
        // Turns the displayed boxes back into options and compares them with what is read from the
        // settings. The column is a fixed 4 because only the blank mode and the space switch are
        // compared.
        const ConversionOptions shown = ConversionOptions::FromSwitches(
            CheckOf(dialog, ids::kDelAll), CheckOf(dialog, ids::kDelColumn), 4,
            CheckOf(dialog, ids::kDelSpac3));
        EXPECT_EQ(shown.leadingBlankMode, stored.leadingBlankMode);
        EXPECT_EQ(shown.collapseSpaceRuns, stored.collapseSpaceRuns);
        dialog.PressCancel();
    });
}

// DelAll and DelColumn count only when they are exactly 1, whereas DelSpac3 also counts for 2 and
// 7. If both of the first two are 1, DelAll wins. TwoBesideDelColumn stores 2 and 1: the 2 is
// ignored, DelColumn is shown checked and the column box is enabled. On opening, the box is
// disabled only in the rows that show DelAll checked.
INSTANTIATE_TEST_SUITE_P(Switches, OptionsDlgSwitchTest,
                         testing::Values(SwitchCase{"Neither", 0, 0, 0, 0, 0, 0, true},
                                         SwitchCase{"DelAll", 1, 0, 0, 1, 0, 0, false},
                                         SwitchCase{"DelColumn", 0, 1, 0, 0, 1, 0, true},
                                         SwitchCase{"BothDelAllWins", 1, 1, 0, 1, 0, 0, false},
                                         SwitchCase{"DelSpac3", 0, 0, 1, 0, 0, 1, true},
                                         SwitchCase{"HandEditedTwos", 2, 2, 2, 0, 0, 1, true},
                                         SwitchCase{"TwoBesideDelColumn", 2, 1, 0, 0, 1, 0, true},
                                         SwitchCase{"OutOfRange", 7, -1, 7, 0, 0, 1, true}),
                         CaseName());

// One click and the state expected right after it.
struct Step {
    int click;
    int delAll, delColumn;
    bool columnEnabled;
};

// Stored start values and a series of clicks. The steps share one open dialog, so each begins with
// the state the one before it left.
struct ColumnCase : NamedCase<ColumnCase> {
    int delAll, delColumn;  // as stored
    std::vector<Step> steps;
};

class OptionsDlgColumnTest : public OptionsDlgTest,
                             public testing::WithParamInterface<ColumnCase> {};

TEST_P(OptionsDlgColumnTest, ColumnBoxFollowsTheClicks) {
    Settings().WriteInt("Default", "DelAll", GetParam().delAll);
    Settings().WriteInt("Default", "DelColumn", GetParam().delColumn);
    WithOptions([&](fw::Dialog& dialog) {
        int n = 0;
        for (const Step& step : GetParam().steps) {
            // The same box is clicked several times in some cases, so the trace gives the number
            // of the click as well as the control.
            SCOPED_TRACE("click " + std::to_string(++n) + " on " + std::to_string(step.click));
            Click(step.click);
            EXPECT_EQ(CheckOf(dialog, ids::kDelAll), step.delAll);
            EXPECT_EQ(CheckOf(dialog, ids::kDelColumn), step.delColumn);
            EXPECT_EQ(ColumnEnabled(dialog), step.columnEnabled);
        }
        dialog.PressCancel();
    });
}

// The column box depends on the last clicks and not only on the two check marks. In
// DelAllOffKeepsItDisabledUntilDelColumn the dialog starts with DelAll on; the first click clears
// it, both boxes are then off, and the column box stays disabled. Only the click on DelColumn
// enables it. On opening, the same two empty boxes leave it enabled. Switching on one of the two
// boxes clears the other.
INSTANTIATE_TEST_SUITE_P(
    Clicks, OptionsDlgColumnTest,
    testing::Values(ColumnCase{"DelAllOnDisables", 0, 0, {{ids::kDelAll, 1, 0, false}}},
                    ColumnCase{"DelAllOffKeepsItDisabledUntilDelColumn",
                               1,
                               0,
                               {{ids::kDelAll, 0, 0, false},
                                {ids::kDelAll, 1, 0, false},
                                {ids::kDelAll, 0, 0, false},
                                {ids::kDelColumn, 0, 1, true}}},
                    ColumnCase{"DelAllOnClearsDelColumn", 0, 1, {{ids::kDelAll, 1, 0, false}}},
                    ColumnCase{"DelColumnOnClearsDelAll", 1, 0, {{ids::kDelColumn, 0, 1, true}}},
                    ColumnCase{"DelColumnOffDisables",
                               0,
                               1,
                               {{ids::kDelColumn, 0, 0, false}, {ids::kDelColumn, 0, 1, true}}},
                    ColumnCase{"DelColumnOffFromNeither",
                               0,
                               0,
                               {{ids::kDelColumn, 0, 1, true}, {ids::kDelColumn, 0, 0, false}}}),
    CaseName());

// A stored mode and clicks made one after another in the same dialog. Each click is paired with
// the box that must be the only one checked afterwards.
struct NamingCase : NamedCase<NamingCase> {
    int storedMode;
    std::vector<std::pair<int, int>> clicks;  // box clicked, the one checked afterwards
};

class OptionsDlgNamingTest : public OptionsDlgTest,
                             public testing::WithParamInterface<NamingCase> {};

// The boxes act like radio buttons: a click on the checked one leaves it checked.
TEST_P(OptionsDlgNamingTest, NamingBoxesAreOneChoiceThatCannotBeEmptied) {
    Settings().Write(keys::kNamingMode, GetParam().storedMode);
    WithOptions([&](fw::Dialog& dialog) {
        for (const auto& [clicked, checked] : GetParam().clicks) {
            SCOPED_TRACE("click on " + std::to_string(clicked));
            Click(clicked);
            for (const int box : {ids::kFindFreeNumber, ids::kOverwrite, ids::kAsk})
                EXPECT_EQ(CheckOf(dialog, box), box == checked ? 1 : 0) << "box " << box;
        }
        dialog.PressCancel();
    });
}

// ChoiceMovesBack starts with Ask checked from mode 1, then moves to Overwrite, to FindFreeNumber
// and back to Ask. The first two cases click the same box twice to show that the second click does
// not clear it.
INSTANTIATE_TEST_SUITE_P(Clicks, OptionsDlgNamingTest,
                         testing::Values(NamingCase{"CheckedBoxStaysChecked",
                                                    0,
                                                    {{ids::kFindFreeNumber, ids::kFindFreeNumber},
                                                     {ids::kFindFreeNumber, ids::kFindFreeNumber}}},
                                         NamingCase{"ChoiceMovesToOverwrite",
                                                    0,
                                                    {{ids::kOverwrite, ids::kOverwrite},
                                                     {ids::kOverwrite, ids::kOverwrite}}},
                                         NamingCase{
                                             "ChoiceMovesToAsk", 2, {{ids::kAsk, ids::kAsk}}},
                                         NamingCase{"ChoiceMovesBack",
                                                    1,
                                                    {{ids::kOverwrite, ids::kOverwrite},
                                                     {ids::kFindFreeNumber, ids::kFindFreeNumber},
                                                     {ids::kAsk, ids::kAsk}}}),
                         CaseName());

// Each of the dialog's own messages: owned by the dialog, no icon, no beep.
ExpectedMessage OptionsMessage(const char* text) {
    return {text, res::kIdOptions};
}

// A click that shows the dialog's data again leaves the caret of every edit box where it was.
TEST_F(OptionsDlgTest, ClicksBetweenKeystrokesKeepTheCaret) {
    WithOptions([&](fw::Dialog& dialog) {
        Click(ids::kDelColumn);
        for (const int box : {ids::kExtension, ids::kWord, ids::kColumn}) {
            SCOPED_TRACE(box);
            Retype(dialog, box, "abc");
            // X goes in after the first letter, giving "aXbc" with the caret behind X. After the
            // click on Ask, Y must land there. A caret sent to the start would give "YaXbc", one
            // sent to the end "aXbcY".
            TypeAt(box, 1, "X");
            Click(ids::kAsk);
            Type(box, "Y");
            EXPECT_EQ(TextOf(dialog, box), "aXYbc");
        }
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, AddWithAnEmptyBoxShowsAMessage) {
    WriteList("socio-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        // The word box has been empty since the dialog opened, so this Add has no word to take.
        Click(ids::kAdd);
        ExpectOnlyMessage(Hooks(), OptionsMessage(strings::kNothingToAdd));
        EXPECT_EQ(ListWords(dialog), Words{"socio-"});
        EXPECT_TRUE(dialog.IsOpen());
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, AddOfAWordListedInAnotherCaseShowsAMessage) {
    WriteList("socio-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        // The comparison with the list ignores case, so "Socio-" counts as a duplicate of
        // "socio-". The refused word stays in the box, where the user can change it.
        Type(ids::kWord, "Socio-");
        Click(ids::kAdd);
        ExpectOnlyMessage(Hooks(), OptionsMessage(strings::kAlreadyListed));
        EXPECT_EQ(ListWords(dialog), Words{"socio-"});
        EXPECT_EQ(TextOf(dialog, ids::kWord), "Socio-");
        dialog.PressCancel();
    });
}

// The list order ignores case, which puts "Beta-" between "alpha-" and "Zeta-", while the word
// keeps the capital it was typed with. A successful Add empties the word box.
TEST_F(OptionsDlgTest, AddPutsTheWordAsTypedInItsSortedPlace) {
    WriteList("alpha-\r\nZeta-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        Type(ids::kWord, "Beta-");
        Click(ids::kAdd);
        EXPECT_EQ(ListWords(dialog), (Words{"alpha-", "Beta-", "Zeta-"}));
        EXPECT_EQ(TextOf(dialog, ids::kWord), "");
        // Blanks are not trimmed or removed. The leading one sorts before the letters, so this
        // word becomes the first row.
        Type(ids::kWord, " so cio- ");
        Click(ids::kAdd);
        EXPECT_EQ(ListWords(dialog), (Words{" so cio- ", "alpha-", "Beta-", "Zeta-"}));
        EXPECT_TRUE(Hooks().messages.empty());
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, DeleteWithoutASelectionShowsAMessage) {
    WriteList("a-\r\nb-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        // A freshly opened dialog has no row selected, so Delete finds nothing to remove even
        // though the list has words.
        Click(ids::kDelete);
        ExpectOnlyMessage(Hooks(), OptionsMessage(strings::kNothingToDelete));
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "b-"}));
        dialog.PressCancel();
    });
}

TEST_F(OptionsDlgTest, DeleteRemovesTheSelectedWordAndLeavesNoSelection) {
    WriteList("a-\r\nb-\r\nc-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        fw::ListBox& list = dialog.Item<fw::ListBox>(ids::kWordList);
        // Rows count from 0, so this selects "b-".
        list.SetCurSel(1);
        Click(ids::kDelete);
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "c-"}));
        EXPECT_EQ(list.GetCurSel(), -1);
        // The selection does not pass to the next row. A second click therefore deletes nothing
        // and shows the message; otherwise "c-" would disappear unnoticed.
        Click(ids::kDelete);
        EXPECT_EQ(ListWords(dialog), (Words{"a-", "c-"}));
        ExpectOnlyMessage(Hooks(), OptionsMessage(strings::kNothingToDelete));
        dialog.PressCancel();
    });
}

// The control that has the focus, the key pressed there, and whether closing the dialog that way
// stores the settings.
struct KeyCase : NamedCase<KeyCase> {
    int focus;
    int key;
    bool saved;
};

class OptionsDlgKeyTest : public OptionsDlgTest, public testing::WithParamInterface<KeyCase> {};

// Enter presses OK wherever the focus is but on another push button, and the word typed into
// the word box is not added; Esc cancels.
TEST_P(OptionsDlgKeyTest, KeyClosesTheDialog) {
    WriteList("a-\r\n");
    WithOptions([&](fw::Dialog& dialog) {
        // Leaves a word waiting in the box and a switch changed. The word must not reach the list
        // with either key, while the switch tells OK from Cancel.
        Type(ids::kWord, "new-");
        Click(ids::kDelSpac3);
        dialog.Item<fw::Control>(GetParam().focus).SetFocus();
        PressKey(GetParam().key);
        EXPECT_FALSE(dialog.IsOpen());
    });
    // WithOptions would cancel a dialog that is still open and count it, so zero confirms that the
    // key itself closed it.
    EXPECT_EQ(Hooks().unansweredModals, 0);
    EXPECT_TRUE(Hooks().messages.empty());
    EXPECT_EQ(ListBytes(), "a-\r\n");
    // DelSpac3 had not been stored before, so Cancel leaves the key missing and OK writes "1".
    EXPECT_EQ(Stored("Default", "DelSpac3"), GetParam().saved ? "1" : "<missing>");
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad; the column case covers the
// latter. The check box case shows that Enter there presses OK.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsDlgKeyTest,
    testing::Values(KeyCase{"EnterInTheWordBox", ids::kWord, Qt::Key_Return, true},
                    KeyCase{"EnterInTheList", ids::kWordList, Qt::Key_Return, true},
                    KeyCase{"EnterInTheExtensionBox", ids::kExtension, Qt::Key_Return, true},
                    KeyCase{"EnterInTheColumnBox", ids::kColumn, Qt::Key_Enter, true},
                    KeyCase{"EnterOnACheckBox", ids::kDelAll, Qt::Key_Return, true},
                    KeyCase{"EscInTheWordBox", ids::kWord, Qt::Key_Escape, false}),
    CaseName());

}  // namespace
