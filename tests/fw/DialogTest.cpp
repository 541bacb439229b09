/*
 * Checks how a modal dialog ends and what it returns, using real key presses, clicks and the close
 * box. DoModal calls the onModal hook while the dialog is open, and the hook plays the user. The
 * kClosings table pairs each way of closing with its expected result and feeds two tests. The
 * remaining tests cover taking values on OK, buttons that do not close, and a dialog that nobody
 * answers.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <functional>

#include "TestDialog.h"
#include "fw/Controls.h"
#include "fw/TestHooks.h"
#include "support/qt/UserInput.h"

namespace {

struct Closing {
    const char* name;
    std::function<void(TestDialog&)> act;
    int result;
};

// Sends keys where a user's would go. Some child must hold the focus, so call it while the dialog
// is open.
QWidget& Focus(TestDialog& dialog) {
    return *dialog.Widget()->focusWidget();
}

// The order of the rows matters: ADialogThatIgnoresCancelStaysOpen picks Escape, CloseBox and
// CancelButton by their indexes 4, 5 and 6. A row added before them would shift its choice.
const Closing kClosings[] = {
    {"EnterOnTheFirstTabStop", [](TestDialog& d) { user::Key(Focus(d), Qt::Key_Return); },
     fw::kIdOk},
    {"EnterInAnEditBox",
     [](TestDialog& d) {
         d.m_edit->SetFocus();
         user::Key(*d.m_edit->Widget(), Qt::Key_Return);
     },
     fw::kIdOk},
    {"KeypadEnterInAList",
     [](TestDialog& d) {
         fw::Control& list = d.Item<fw::Control>(TestDialog::kSortedList);
         list.SetFocus();
         user::Key(*list.Widget(), Qt::Key_Enter, Qt::KeypadModifier);
     },
     fw::kIdOk},
    {"EnterOnTheCancelButton",
     [](TestDialog& d) {
         // Enter presses the push button that has the focus, so here it gives Cancel and not the
         // default OK.
         fw::Control& cancel = d.Item<fw::Control>(fw::kIdCancel);
         cancel.SetFocus();
         user::Key(*cancel.Widget(), Qt::Key_Return);
     },
     fw::kIdCancel},
    {"Escape", [](TestDialog& d) { user::Key(Focus(d), Qt::Key_Escape); }, fw::kIdCancel},
    {"CloseBox", [](TestDialog& d) { d.Widget()->close(); }, fw::kIdCancel},
    {"CancelButton", [](TestDialog& d) { d.Item<fw::Button>(fw::kIdCancel).Click(); },
     fw::kIdCancel},
    {"OkButton", [](TestDialog& d) { d.Item<fw::Button>(fw::kIdOk).Click(); }, fw::kIdOk},
};

TEST(Dialog, EnterEscAndTheCloseBoxEndTheDialogAsThePlatformDoes) {
    for (const Closing& c : kClosings) {
        SCOPED_TRACE(c.name);
        fw::test::ScopedHooks hooks;
        TestDialog dialog;
        hooks->onModal = [&](fw::Dialog&) { c.act(dialog); };
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_FALSE(dialog.IsOpen());
        EXPECT_FALSE(dialog.Widget()->isVisible());
        // An unanswered dialog is cancelled by the hooks and returns kIdCancel as well. The zero
        // count proves that the action itself closed the dialog.
        EXPECT_EQ(hooks->unansweredModals, 0);
    }
}

TEST(Dialog, OkTakesTheControlsIntoTheMembers) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    hooks->onModal = [&](fw::Dialog&) {
        user::Keys(*dialog.m_edit->Widget(), "*.TXT");
        user::Key(*dialog.m_edit->Widget(), Qt::Key_Return);
    };
    EXPECT_EQ(dialog.DoModal(), fw::kIdOk);
    // The test never calls UpdateData: ending with OK is what takes the typed text into the
    // member.
    EXPECT_EQ(dialog.m_text, "*.TXT");
}

TEST(Dialog, EnterOnAnotherPushButtonPressesThatButton) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    hooks->onModal = [&](fw::Dialog&) {
        fw::Control& other = dialog.Item<fw::Control>(TestDialog::kOther);
        other.SetFocus();
        user::Key(*other.Widget(), Qt::Key_Return);
        EXPECT_EQ(dialog.otherClicks, 1);
        EXPECT_TRUE(dialog.IsOpen());
        // The other button leaves the dialog open, so OK is needed to end DoModal with the
        // expected result.
        dialog.PressOk();
    };
    EXPECT_EQ(dialog.DoModal(), fw::kIdOk);
}

TEST(Dialog, ADialogThatIgnoresCancelStaysOpen) {
    const Closing cancels[] = {kClosings[4], kClosings[5], kClosings[6]};
    for (const Closing& c : cancels) {
        SCOPED_TRACE(c.name);
        fw::test::ScopedHooks hooks;
        TestDialog dialog;
        dialog.ignoreCancel = true;
        hooks->onModal = [&](fw::Dialog&) {
            c.act(dialog);
            // The request did reach the dialog once and was turned down, so PressOk below is what
            // ends it.
            EXPECT_EQ(dialog.cancels, 1);
            EXPECT_TRUE(dialog.IsOpen());
            EXPECT_TRUE(dialog.Widget()->isVisible());
            dialog.PressOk();
        };
        EXPECT_EQ(dialog.DoModal(), fw::kIdOk);
    }
}

TEST(Dialog, AnUnansweredDialogIsCancelledAndCounted) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    dialog.ignoreCancel = true;  // even one that must be answered
    // No onModal is set, so nobody answers. The forced cancel must get past ignoreCancel, or
    // DoModal would not return.
    EXPECT_EQ(dialog.DoModal(), fw::kIdCancel);
    EXPECT_EQ(hooks->unansweredModals, 1);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(fw::Dialog::TopModal(), nullptr);
}

TEST(Dialog, TheHookSeesTheDialogInitialisedAndOnTop) {
    fw::test::ScopedHooks hooks;
    TestDialog dialog;
    dialog.m_text = "shown";
    // Set inside the hook and checked after DoModal; without it, a hook that never ran would let
    // the test pass with its checks skipped.
    fw::Dialog* seen = nullptr;
    hooks->onModal = [&](fw::Dialog& open) {
        seen = &open;
        EXPECT_EQ(fw::Dialog::TopModal(), &open);
        EXPECT_EQ(dialog.m_edit->GetText(), "shown");
        EXPECT_TRUE(open.Widget()->isVisible());
        EXPECT_TRUE(open.Widget()->isModal());
        open.PressCancel();
    };
    dialog.DoModal();
    EXPECT_EQ(seen, &dialog);
}

}  // namespace
