/*
 * Checks how a fw::Table switches a row's value by key and by mouse. The dialog owns the values:
 * the table sends Changed, OnSwitch asks it which row and value are wanted, stores the result and
 * refreshes, and the table reads its text back through the callback given to SetContent. The
 * checks run from the onModal hook during DoModal, so they find the dialog already set up by
 * OnInitDialog.
 */
#include <gtest/gtest.h>

#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "fw/CommandTarget.h"
#include "fw/Dialog.h"
#include "fw/Table.h"
#include "fw/TestHooks.h"
#include "res/Templates.h"
#include "support/qt/UserInput.h"

namespace {

constexpr int kTable = 31;
constexpr int kOther = 32;

// Built on the first call and kept until the program ends, so the reference handed to each dialog
// stays valid. OK is the default button, which the Enter test relies on.
const res::DialogTemplate& SwitchLayout() {
    using res::ControlKind;
    static const res::DialogTemplate layout{
        902,
        res::WindowKind::Dialog,
        "Switches",
        0,
        0,
        200,
        120,
        "System",
        10,
        {
            {fw::kIdOk, ControlKind::DefPushButton, res::kTabStop, 150, 5, 40, 14, "OK"},
            {kOther, ControlKind::PushButton, res::kTabStop, 150, 22, 40, 14, "Other"},
            {kTable, ControlKind::Table, res::kBorder | res::kVScroll | res::kTabStop, 5, 5, 140,
             110, ""},
        }};
    return layout;
}

const char* const kValues[] = {"yes", "no", "maybe"};

// A dialog whose table switches each row among three values, which the dialog keeps.
class SwitchDialog : public fw::Mapped<SwitchDialog, fw::Dialog> {
public:
    SwitchDialog() : Mapped(SwitchLayout()) {}

    std::vector<int> values{0, 0, 0, 0};
    int moves = 0;
    int okPresses = 0;

    static const fw::NotifyMap<SwitchDialog> kNotifications;

    fw::Table& Table() { return Item<fw::Table>(kTable); }

protected:
    bool OnInitDialog() override {
        fw::Dialog::OnInitDialog();
        Table().SetContent({"value", "name"}, static_cast<int>(values.size()),
                           [this](int row, int column) {
                               return column == 0 ? kValues[values[static_cast<std::size_t>(row)]]
                                                  : "row " + std::to_string(row);
                           });
        // The place of a letter in the string is the value it sets: Y is 0, N is 1 and M is 2, in
        // the order of kValues.
        Table().SetSwitchColumn(0, "YNM");
        Table().SetColumnWidths({40});
        return true;
    }
    // Doesn't call the base class, so Enter is only counted and the check can go on.
    void OnOK() override { ++okPresses; }

private:
    void OnSwitch() {
        const fw::Table::Request asked = Table().Requested();
        int& value = values[static_cast<std::size_t>(asked.row)];
        // A letter key gives the value itself; Space or a click gives a negative one, which asks
        // for the next value: 0 goes to 1, 1 to 2, and 2 back to 0.
        value = asked.value >= 0 ? asked.value : (value + 1) % 3;
        Table().Refresh();
    }
    void OnMove() { ++moves; }
};

const fw::NotifyMap<SwitchDialog> SwitchDialog::kNotifications = {
    {kTable, fw::Notify::Changed, &SwitchDialog::OnSwitch},
    {kTable, fw::Notify::SelChanged, &SwitchDialog::OnMove},
};

// The hook must be set before DoModal, which runs it while the dialog is open. PressCancel comes
// after the check, as it is what ends DoModal.
void WithDialog(const std::function<void(SwitchDialog&)>& check) {
    fw::test::ScopedHooks hooks;
    SwitchDialog dialog;
    hooks->onModal = [&](fw::Dialog&) {
        check(dialog);
        dialog.PressCancel();
    };
    dialog.DoModal();
}

QWidget& View(SwitchDialog& dialog) {
    return *dialog.Table().Widget();
}

TEST(TableSwitch, KeysSetTheCurrentRowAndMoveOn) {
    WithDialog([](SwitchDialog& dialog) {
        fw::Table& table = dialog.Table();
        table.SetFocus();
        table.SetCurSel(0);
        // N sets row 0 to 1 and moves to row 1; Shift+M sets row 1 to 2 and moves to row 2; Down
        // passes over row 2, which keeps its 0; M sets row 3 to 2.
        user::Key(View(dialog), Qt::Key_N, Qt::NoModifier, "n");
        EXPECT_EQ(table.GetCurSel(), 1);
        user::Key(View(dialog), Qt::Key_M, Qt::ShiftModifier, "M");
        EXPECT_EQ(table.GetCurSel(), 2);
        user::Key(View(dialog), Qt::Key_Down);
        user::Key(View(dialog), Qt::Key_M, Qt::NoModifier, "m");
        EXPECT_EQ(table.GetCurSel(), 3) << "the last row stays current";
        EXPECT_EQ(dialog.values, (std::vector<int>{1, 2, 0, 2}));
        EXPECT_EQ(table.GetText(0, 0), "no");
        EXPECT_EQ(table.GetText(3, 0), "maybe");
        // What the user sees follows the values.
        const QAbstractItemModel& model = *static_cast<QTableView&>(View(dialog)).model();
        EXPECT_EQ(model.data(model.index(1, 0)).toString(), "maybe");
    });
}

TEST(TableSwitch, SpaceAndAClickMoveToTheNextValue) {
    WithDialog([](SwitchDialog& dialog) {
        fw::Table& table = dialog.Table();
        table.SetFocus();
        table.SetCurSel(2);
        user::Key(View(dialog), Qt::Key_Space, Qt::NoModifier, " ");
        user::Key(View(dialog), Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_EQ(table.GetCurSel(), 2) << "Space stays on its row";
        user::Click(table, 0, 0);
        user::Click(table, 1, 1);  // the other column only selects
        EXPECT_EQ(dialog.values, (std::vector<int>{1, 0, 2, 0}));
        EXPECT_EQ(table.GetCurSel(), 1);
    });
}

TEST(TableSwitch, OtherKeysAndModifiedLettersDoWhatTheyUsuallyDo) {
    WithDialog([](SwitchDialog& dialog) {
        fw::Table& table = dialog.Table();
        table.SetFocus();
        table.SetCurSel(0);
        user::Key(View(dialog), Qt::Key_N, Qt::ControlModifier, "");
        user::Key(View(dialog), Qt::Key_X, Qt::NoModifier, "x");
        EXPECT_EQ(dialog.values, (std::vector<int>{0, 0, 0, 0}));
        user::Key(View(dialog), Qt::Key_Return);
        EXPECT_EQ(dialog.okPresses, 1) << "Enter presses the default button";
    });
}

TEST(TableSwitch, MovingToAnotherRowNotifies) {
    WithDialog([](SwitchDialog& dialog) {
        fw::Table& table = dialog.Table();
        table.SetFocus();
        // Counted from here, so notifications sent before this don't matter. SetCurSel(1) gives
        // one and Down another; Right stays on row 2 and gives none.
        const int before = dialog.moves;
        table.SetCurSel(1);
        user::Key(View(dialog), Qt::Key_Down);
        user::Key(View(dialog), Qt::Key_Right);  // the same row, another cell
        EXPECT_EQ(table.GetCurSel(), 2);
        EXPECT_EQ(dialog.moves - before, 2);
        table.SetCurSel(-1);
        EXPECT_EQ(table.GetCurSel(), -1);
    });
}

TEST(TableSwitch, WithoutASwitchColumnKeysSwitchNothing) {
    fw::test::ScopedHooks hooks;
    SwitchDialog dialog;
    // Starts as true, so the test also fails if the hook never runs.
    bool switched = true;
    hooks->onModal = [&](fw::Dialog&) {
        dialog.Table().SetSwitchColumn(-1, "");
        dialog.Table().SetFocus();
        dialog.Table().SetCurSel(0);
        user::Key(View(dialog), Qt::Key_Space, Qt::NoModifier, " ");
        user::Key(View(dialog), Qt::Key_Y, Qt::NoModifier, "y");
        user::Click(dialog.Table(), 1, 0);
        switched = dialog.values != std::vector<int>{0, 0, 0, 0};
        dialog.PressCancel();
    };
    dialog.DoModal();
    EXPECT_FALSE(switched);
}

}  // namespace

namespace {

TEST(TableSwitch, TabGoesOnToTheNextControl) {
    WithDialog([](SwitchDialog& dialog) {
        dialog.Table().SetFocus();
        dialog.Table().SetCurSel(0);
        // Tab leaves the table as a whole, and the current row is kept.
        user::Key(View(dialog), Qt::Key_Tab);
        EXPECT_FALSE(dialog.Table().HasFocus());
        EXPECT_EQ(dialog.Table().GetCurSel(), 0);
    });
}

}  // namespace
