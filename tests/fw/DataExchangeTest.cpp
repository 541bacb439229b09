/*
 * Checks how values move between the members of a TestDialog and its controls. Opening the dialog
 * shows the members in the controls; UpdateData then takes them back or shows them again on
 * request. Much of the file guards side effects: showing must neither notify nor disturb a box in
 * use, and odd values or bytes must survive the trip in a defined form. RunOpen runs each check
 * while the dialog is open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <functional>

#include "TestDialog.h"
#include "fw/Controls.h"
#include "fw/TestHooks.h"
#include "support/qt/UserInput.h"

namespace {

void RunOpen(TestDialog& dialog, const std::function<void(TestDialog&)>& check) {
    fw::test::ScopedHooks hooks;
    // The check need not close the dialog: the test hooks cancel one that is left unanswered, and
    // DoModal returns.
    hooks->onModal = [&](fw::Dialog&) { check(dialog); };
    dialog.DoModal();
}

TEST(DataExchange, ShowPutsMembersIntoControlsAndTakeReadsThemBack) {
    TestDialog dialog;
    dialog.m_text = "C:\\DOCS\\";
    dialog.m_check = 1;
    RunOpen(dialog, [](TestDialog& open) {
        EXPECT_EQ(static_cast<QLineEdit*>(open.m_edit->Widget())->text(), "C:\\DOCS\\");
        EXPECT_EQ(open.Item<fw::CheckBox>(TestDialog::kCheck).GetCheck(), 1);
        // The key lands at the end of the shown text, and the click below turns the box from 1 to
        // 0, so Take has a change to fetch from both controls.
        user::Keys(*open.m_edit->Widget(), "X");
        open.Item<fw::CheckBox>(TestDialog::kCheck).Click();
        open.UpdateData(fw::Exchange::Take);
        EXPECT_EQ(open.m_text, "C:\\DOCS\\X");
        EXPECT_EQ(open.m_check, 0);
    });
}

// Showing after a take must not disturb a box the user is typing in: its caret stays where it
// was and its undo still works. A changed value is shown.
TEST(DataExchange, ShowingAnUnchangedTextLeavesTheBoxAlone) {
    TestDialog dialog;
    dialog.m_text = "*.*";
    RunOpen(dialog, [](TestDialog& open) {
        auto& box = *static_cast<QLineEdit*>(open.m_edit->Widget());
        // Typing at the front puts "re" before "*.*" and leaves the caret at 2. QLineEdit::setText
        // would move the caret to the end and clear the undo history, so Show must not set a text
        // that is already there.
        box.setCursorPosition(0);
        user::Keys(box, "re");
        open.UpdateData(fw::Exchange::Take);
        open.UpdateData(fw::Exchange::Show);
        EXPECT_EQ(box.text(), "re*.*");
        EXPECT_EQ(box.cursorPosition(), 2);
        EXPECT_TRUE(box.isUndoAvailable());

        open.m_text = "other";
        open.UpdateData(fw::Exchange::Show);
        EXPECT_EQ(box.text(), "other");
    });
}

TEST(DataExchange, ShowingDoesNotNotify) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        // Both values differ from what the controls hold, so Show really changes them; the
        // counters must stay at 0 all the same.
        open.m_text = "new text";
        open.m_check = 1;
        open.UpdateData(fw::Exchange::Show);
        EXPECT_EQ(open.changes, 0);
        EXPECT_EQ(open.checkClicks, 0);
    });
}

TEST(DataExchange, NotificationsThatArriveDuringAnExchangeAreDropped) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        open.clickDuringExchange = true;
        open.UpdateData(fw::Exchange::Take);
        EXPECT_EQ(open.checkClicks, 0);
        EXPECT_EQ(open.m_check, 1);  // the click itself did toggle the box
        // Notifications must flow again once the exchange is over, so a normal click now counts.
        open.clickDuringExchange = false;
        open.Item<fw::CheckBox>(TestDialog::kCheck).Click();
        EXPECT_EQ(open.checkClicks, 1);
    });
}

TEST(DataExchange, EveryKeyTheUserTypesNotifiesOnce) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        user::Keys(*open.m_edit->Widget(), "htmlﾌ");
        // Five characters but seven bytes in UTF-8, as the half-width katakana takes three: the
        // count goes by key, not by byte.
        EXPECT_EQ(open.changes, 5);
        EXPECT_EQ(open.m_edit->GetText(), "htmlﾌ");
    });
}

struct CheckCase {
    const char* name;
    int shown;
    bool checked;
    // 2 counts as checked and stays 2, while 3 and -1 become 0.
    int member;  // after showing
};

TEST(DataExchange, CheckValuesOutsideZeroToTwoShowUnchecked) {
    const CheckCase cases[] = {
        {"Zero", 0, false, 0},  {"One", 1, true, 1},        {"Two", 2, true, 2},
        {"Three", 3, false, 0}, {"Negative", -1, false, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDialog dialog;
        dialog.m_check = c.shown;
        RunOpen(dialog, [&](TestDialog& open) {
            EXPECT_EQ(static_cast<QCheckBox*>(open.Item<fw::CheckBox>(TestDialog::kCheck).Widget())
                          ->isChecked(),
                      c.checked);
            // The test calls no Take, so the member already holds the corrected value once the
            // dialog has been shown.
            EXPECT_EQ(open.m_check, c.member);
        });
    }
}

TEST(DataExchange, BytesThatAreNotUtf8ShowDecodedAndComeBackUnchanged) {
    const std::string shiftJis = "\x83\x5c\x81\x5b\x83\x56\x83\x49-";  // ソーシオ-
    TestDialog dialog;
    dialog.m_text = shiftJis;
    RunOpen(dialog, [&](TestDialog& open) {
        EXPECT_EQ(static_cast<QLineEdit*>(open.m_edit->Widget())->text(),
                  QString::fromUtf8("ソーシオ-"));
        // Emptied so that the bytes compared below must come from the control and not from the
        // earlier value.
        open.m_text.clear();
        open.UpdateData(fw::Exchange::Take);
        EXPECT_EQ(open.m_text, shiftJis);
    });
}

TEST(DataExchange, TextBindsOnlyEditBoxesAndStaticTexts) {
    struct ListAsText : TestDialog {
        // Binds a text to a list box. The exchange runs while the dialog opens, so the exception
        // leaves through DoModal and no hook is needed to close anything.
        void DoDataExchange(fw::DataExchange& dx) override {
            std::string text;
            dx.Text(TestDialog::kSortedList, text);
        }
    };
    fw::test::ScopedHooks hooks;
    ListAsText dialog;
    EXPECT_THROW(dialog.DoModal(), std::logic_error);
}

}  // namespace
