/*
 * Checks radio buttons, a check box and a table inside a dialog that is really run modally.
 * WithDialog opens a ChoiceDialog and calls the test's body from the modal hook, while the
 * controls are live. Values pass between controls and members through DoDataExchange, with
 * UpdateData choosing the direction, while clicks travel through kNotifications into the clicked
 * list. The table holds no cell texts of its own in these tests but asks a function for them.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QRadioButton>
#include <QTableView>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fw/CommandTarget.h"
#include "fw/DataExchange.h"
#include "fw/Dialog.h"
#include "fw/Table.h"
#include "fw/TestHooks.h"
#include "res/Templates.h"

namespace {

constexpr int kFirst = 21;
constexpr int kSecond = 22;
constexpr int kCheck = 23;
constexpr int kTable = 24;

const res::DialogTemplate& ChoiceLayout() {
    using res::ControlKind;
    // Built once on the first call, so the returned reference stays valid for later dialogs.
    static const res::DialogTemplate layout{
        901,
        res::WindowKind::Dialog,
        "Choice and table",
        0,
        0,
        200,
        120,
        "System",
        10,
        {
            {fw::kIdOk, ControlKind::DefPushButton, res::kTabStop, 150, 5, 40, 14, "OK"},
            {kFirst, ControlKind::AutoRadioButton, res::kTabStop, 5, 5, 80, 10, "First"},
            {kSecond, ControlKind::AutoRadioButton, res::kTabStop, 5, 17, 80, 10, "Second"},
            {kCheck, ControlKind::AutoCheckBox, res::kTabStop, 5, 29, 80, 10, "Check"},
            {kTable, ControlKind::Table, res::kBorder | res::kVScroll | res::kTabStop, 5, 45, 190,
             70, ""},
        }};
    return layout;
}

// A dialog with one choice of two radio buttons beside a check box, and a table.
class ChoiceDialog : public fw::Mapped<ChoiceDialog, fw::Dialog> {
public:
    ChoiceDialog() : Mapped(ChoiceLayout()) {}

    int m_first = 0;
    int m_second = 0;
    int m_check = 0;
    std::vector<int> clicked;

    static const fw::NotifyMap<ChoiceDialog> kNotifications;

protected:
    // Serves both directions: dx decides whether values go to the controls or to the members. A
    // member not listed here would take no part in UpdateData.
    void DoDataExchange(fw::DataExchange& dx) override {
        dx.Check(kFirst, m_first);
        dx.Check(kSecond, m_second);
        dx.Check(kCheck, m_check);
    }

private:
    void OnFirst() { clicked.push_back(kFirst); }
    void OnSecond() { clicked.push_back(kSecond); }
};

// The check box has no row here, so its clicks change its state but add nothing to clicked.
const fw::NotifyMap<ChoiceDialog> ChoiceDialog::kNotifications = {
    {kFirst, fw::Notify::Clicked, &ChoiceDialog::OnFirst},
    {kSecond, fw::Notify::Clicked, &ChoiceDialog::OnSecond},
};

void WithDialog(const std::function<void(ChoiceDialog&)>& check) {
    fw::test::ScopedHooks hooks;
    ChoiceDialog dialog;
    // DoModal blocks until the dialog is closed, so the check must run from inside it. Cancel is
    // pressed afterwards to let DoModal return.
    hooks->onModal = [&](fw::Dialog&) {
        check(dialog);
        dialog.PressCancel();
    };
    dialog.DoModal();
}

TEST(RadioButton, TheButtonsOfAWindowAreOneChoiceThatCannotBeEmptied) {
    WithDialog([](ChoiceDialog& dialog) {
        EXPECT_NE(qobject_cast<QRadioButton*>(dialog.Item<fw::CheckBox>(kFirst).Widget()), nullptr);
        dialog.Item<fw::CheckBox>(kCheck).Click();
        dialog.Item<fw::CheckBox>(kFirst).Click();
        dialog.Item<fw::CheckBox>(kSecond).Click();
        // A second click on the chosen button leaves it chosen but still notifies, which is why
        // kSecond appears twice in clicked below.
        dialog.Item<fw::CheckBox>(kSecond).Click();
        dialog.UpdateData(fw::Exchange::Take);
        EXPECT_EQ(dialog.m_first, 0);
        EXPECT_EQ(dialog.m_second, 1);
        EXPECT_EQ(dialog.m_check, 1) << "a check box is no part of the choice";
        EXPECT_EQ(dialog.clicked, (std::vector<int>{kFirst, kSecond, kSecond}));
    });
}

TEST(RadioButton, ShowingTheMembersMovesTheChoiceWithoutNotifying) {
    WithDialog([](ChoiceDialog& dialog) {
        // Chooses the first button, so that the second Show has to move the choice. DoDataExchange
        // then shows 0 in kFirst before 1 in kSecond; whatever happens at that step between, the
        // second button alone must end up chosen.
        dialog.m_first = 1;
        dialog.UpdateData(fw::Exchange::Show);
        dialog.m_first = 0;
        dialog.m_second = 1;
        dialog.UpdateData(fw::Exchange::Show);
        EXPECT_EQ(dialog.Item<fw::CheckBox>(kFirst).GetCheck(), 0);
        EXPECT_EQ(dialog.Item<fw::CheckBox>(kSecond).GetCheck(), 1);
        EXPECT_TRUE(dialog.clicked.empty());
    });
}

using Rows = std::vector<std::vector<std::string>>;

TEST(Table, ShowsItsRowsUnderItsColumnsAndGivesTheBytesBack) {
    const std::string sjis = "\x83\x5c\x81\x5b\x83\x56\x83\x49-";  // ソーシオ- in Shift-JIS
    WithDialog([&](ChoiceDialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(kTable);
        const Rows rows{{"a", sjis}, {"b", "c"}, {"d", ""}};
        std::vector<std::pair<int, int>> asked;
        // The function holds rows and asked by reference, so the table must not ask for these
        // cells after the test body has ended.
        table.SetContent({"name", "text"}, 3, [&](int row, int column) {
            asked.emplace_back(row, column);
            return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        });
        EXPECT_EQ(table.GetColumnCount(), 2);
        EXPECT_EQ(table.GetRowCount(), 3);
        EXPECT_EQ(table.GetColumnText(1), "text");
        EXPECT_EQ(table.GetText(0, 1), sjis);
        EXPECT_EQ(table.GetText(1, 1), "c");
        // Forgets the requests made so far, so that the list shows just what the three calls below
        // cause. With 2 columns and 3 rows, column 2, row 3 and row -1 lie just outside; the
        // function would index its vectors out of range, so the table has to refuse first.
        asked.clear();
        EXPECT_EQ(table.GetText(1, 2), "");
        EXPECT_EQ(table.GetText(3, 0), "");
        EXPECT_EQ(table.GetText(-1, 0), "");
        EXPECT_TRUE(asked.empty()) << "a cell outside the table was asked for";

        // GetText returns the stored Shift-JIS bytes, whereas the Qt model behind the view gives
        // the same cell decoded for display.
        const QAbstractItemModel& model = *static_cast<QTableView*>(table.Widget())->model();
        EXPECT_EQ(model.data(model.index(0, 1)).toString(), QString::fromUtf8("ソーシオ-"));
        EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "name");

        // With no rows there is no cell to ask for, so a null function is accepted. The new
        // content replaces both the columns and the rows.
        table.SetContent({"only"}, 0, nullptr);
        EXPECT_EQ(table.GetColumnCount(), 1);
        EXPECT_EQ(table.GetRowCount(), 0);
    });
}

TEST(Table, IsReadOnly) {
    WithDialog([](ChoiceDialog& dialog) {
        fw::Table& table = dialog.Item<fw::Table>(kTable);
        table.SetContent({"a"}, 1, [](int, int) { return std::string("x"); });
        auto* view = static_cast<QTableView*>(table.Widget());
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QModelIndex cell = view->model()->index(0, 0);
        EXPECT_FALSE(view->model()->flags(cell) & Qt::ItemIsEditable);
        EXPECT_FALSE(view->model()->setData(cell, "y"));
        // A direct call to edit does not depend on the view's edit triggers, so here the missing
        // editable flag of the cell is what keeps an editor from opening.
        view->edit(cell);
        EXPECT_EQ(table.GetText(0, 0), "x");
    });
}

}  // namespace
