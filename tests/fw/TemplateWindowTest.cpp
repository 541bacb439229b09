/*
 * Checks how a dialog template turns into Qt widgets and which mistakes in a dialog class stop it
 * from opening. Most tests open a TestDialog through RunOpen and inspect its widgets from the
 * modal hook, because they exist by then and the dialog is still open. The later tests use dialogs
 * with a wrong control binding or a single notification row, and expect a std::logic_error before
 * the hook is reached. ids and expected measures come from TestDialog::Layout().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <vector>

#include "TestDialog.h"
#include "fw/Controls.h"
#include "fw/DialogColours.h"
#include "fw/DialogFont.h"
#include "fw/DialogUnits.h"
#include "fw/ListBox.h"
#include "fw/TestHooks.h"
#include "support/qt/UserInput.h"

namespace {

// Looking up as the base type fw::Control accepts a control of any kind, so this serves every id
// in the template. An unknown id throws instead of returning null.
QWidget& WidgetOf(fw::Window& window, int id) {
    return *window.Item<fw::Control>(id).Widget();
}

// Opens the dialog with hooks and runs `check` on it while it is open.
int RunOpen(TestDialog& dialog, const std::function<void(TestDialog&)>& check) {
    fw::test::ScopedHooks hooks;
    hooks->onModal = [&](fw::Dialog&) { check(dialog); };
    return dialog.DoModal();
}

TEST(TemplateWindow, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        // Dialog units scale with the font, so the expected sizes must be computed from the
        // template's own font, System at 10. Width and height are converted separately.
        const fw::DialogUnits units(fw::TemplateFont("System", 10));
        EXPECT_EQ(open.Widget()->size(), QSize(units.ToPixelsX(200), units.ToPixelsY(100)));
        for (const res::ControlTemplate& item : TestDialog::Layout().controls) {
            // Controls with kNoId share that value, so none of them can be looked up by id.
            if (item.id == res::kNoId)
                continue;
            SCOPED_TRACE(item.id);
            EXPECT_EQ(WidgetOf(open, item.id).geometry(),
                      units.ToPixels(item.x, item.y, item.cx, item.cy));
        }
    });
}

TEST(TemplateWindow, DialogOpensAtItsTemplatePositionWithoutAnOwner) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        const fw::DialogUnits units(fw::TemplateFont("System", 10));
        // The frame position is compared, so the template's 10 and 20 place the outer corner
        // including the title bar, not the client area.
        EXPECT_EQ(open.Widget()->frameGeometry().topLeft(),
                  QPoint(units.ToPixelsX(10), units.ToPixelsY(20)));
        EXPECT_EQ(open.Widget()->windowTitle(), "Test & caption");
    });
}

TEST(TemplateWindow, EachKindBecomesItsWidget) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        EXPECT_NE(qobject_cast<QPushButton*>(&WidgetOf(open, fw::kIdOk)), nullptr);
        // The default button follows from the control kind: OK is a DefPushButton in the template
        // and Cancel a plain PushButton.
        EXPECT_TRUE(static_cast<QPushButton&>(WidgetOf(open, fw::kIdOk)).isDefault());
        EXPECT_FALSE(static_cast<QPushButton&>(WidgetOf(open, fw::kIdCancel)).isDefault());
        EXPECT_NE(qobject_cast<QLineEdit*>(&WidgetOf(open, TestDialog::kEdit)), nullptr);
        EXPECT_NE(qobject_cast<QCheckBox*>(&WidgetOf(open, TestDialog::kCheck)), nullptr);
        EXPECT_NE(qobject_cast<QListWidget*>(&WidgetOf(open, TestDialog::kSortedList)), nullptr);
        auto* centred = qobject_cast<QLabel*>(&WidgetOf(open, TestDialog::kCentred));
        ASSERT_NE(centred, nullptr);
        // alignment() combines horizontal and vertical flags, so only the horizontal bit is
        // tested.
        EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter);
    });
}

TEST(TemplateWindow, AmpersandInAStaticTextIsAnOrdinaryCharacter) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        const QList<QLabel*> labels = open.Widget()->findChildren<QLabel*>();
        // The label has no id of its own in the template, so it is found by its text. Finding "A &
        // B" already shows that the ampersand survived. The plain format keeps Qt from reading a
        // text as markup, and without a buddy the label offers no access key.
        const auto found = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->text() == "A & B";
        });
        ASSERT_NE(found, labels.end());
        EXPECT_EQ((*found)->textFormat(), Qt::PlainText);
        EXPECT_EQ((*found)->buddy(), nullptr);
    });
}

TEST(TemplateWindow, TabOrderIsTheTemplateOrderAndTheFocusStartsOnTheFirstTabStop) {
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        EXPECT_TRUE(open.Item<fw::Button>(fw::kIdOk).HasFocus());
        std::vector<QWidget*> order;
        // Qt's focus chain is a ring through the dialog's widgets, so the walk starts at OK and
        // ends when it comes round to it again. Widgets that do not take focus by Tab are skipped,
        // among them the labels and the plain list, which has no kTabStop.
        QWidget* first = &WidgetOf(open, fw::kIdOk);
        QWidget* widget = first;
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order.push_back(widget);
            widget = widget->nextInFocusChain();
        } while (widget != first);
        // kOther comes last because the template lists it last, although it sits higher in the
        // dialog than the sorted list, at y 39 against 55. An order taken from positions would
        // differ.
        const std::vector<QWidget*> expected = {&WidgetOf(open, fw::kIdOk),
                                                &WidgetOf(open, fw::kIdCancel),
                                                &WidgetOf(open, TestDialog::kEdit),
                                                &WidgetOf(open, TestDialog::kCheck),
                                                &WidgetOf(open, TestDialog::kSortedList),
                                                &WidgetOf(open, TestDialog::kOther)};
        EXPECT_EQ(order, expected);
    });
}

TEST(TemplateWindow, DialogsUseTheDialogColoursAndEditBoxesTheWindowColours) {
    // The colours are set for the framework and not for one dialog, so this comes before the
    // dialog is opened.
    fw::SetDialogColours(QColor(192, 192, 192), Qt::black);
    TestDialog dialog;
    RunOpen(dialog, [](TestDialog& open) {
        const QPalette& palette = open.Widget()->palette();
        EXPECT_EQ(palette.color(QPalette::Window), QColor(192, 192, 192));
        EXPECT_EQ(palette.color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(palette.color(QPalette::Button), QColor(192, 192, 192));
        // Edit and list boxes keep the application's Base colour, so the grey of the dialog must
        // not spread into their backgrounds.
        EXPECT_EQ(WidgetOf(open, TestDialog::kEdit).palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Base));
        EXPECT_EQ(WidgetOf(open, TestDialog::kSortedList).palette().color(QPalette::Base),
                  QApplication::palette().color(QPalette::Base));
    });
}

struct WrongLookup {
    const char* name;
    std::function<void(fw::Window&)> lookup;
};

TEST(TemplateWindow, TypedLookupThrowsForAWrongIdOrKind) {
    // Each lookup is wrapped in a function so that it runs inside EXPECT_THROW with the dialog
    // open. Apart from 99, the ids all exist and only the requested type is wrong.
    const WrongLookup cases[] = {
        {"UnknownId", [](fw::Window& w) { w.Item<fw::Control>(99); }},
        {"EditThatIsACheckBox", [](fw::Window& w) { w.Item<fw::Edit>(TestDialog::kCheck); }},
        {"ListThatIsAnEdit", [](fw::Window& w) { w.Item<fw::ListBox>(TestDialog::kEdit); }},
        {"ButtonThatIsAStatic", [](fw::Window& w) { w.Item<fw::Button>(TestDialog::kCentred); }},
    };
    TestDialog dialog;
    RunOpen(dialog, [&](TestDialog& open) {
        for (const WrongLookup& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_THROW(c.lookup(open), std::logic_error);
        }
        // The same id failed as an Edit above, so this shows that the kind was refused and not the
        // id.
        EXPECT_NO_THROW(open.Item<fw::CheckBox>(TestDialog::kCheck));
    });
}

// Binds a control that its template does not have.
class MisboundDialog : public TestDialog {
protected:
    void DoDataExchange(fw::DataExchange& dx) override {
        // kEdit is in the template, but as an edit box, so asking for it as a ListBox is what has
        // to fail.
        fw::ListBox* list = nullptr;
        dx.Control(TestDialog::kEdit, list);
    }
};

TEST(TemplateWindow, AWrongBindingFailsWhenTheDialogOpensAndNeverShowsIt) {
    fw::test::ScopedHooks hooks;
    int shown = 0;
    hooks->onModal = [&](fw::Dialog&) { ++shown; };
    MisboundDialog dialog;
    // The exception leaves DoModal before onModal runs, so the user would never see a half-bound
    // dialog. TopModal must be null afterwards, or the failed dialog would still count as open.
    EXPECT_THROW(dialog.DoModal(), std::logic_error);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(fw::Dialog::TopModal(), nullptr);
}

// A dialog on TestDialog's template whose table has the one row (Id, Event).
template <int Id, fw::Notify Event>
class OneRowDialog : public fw::Mapped<OneRowDialog<Id, Event>, fw::Dialog> {
public:
    OneRowDialog() : fw::Mapped<OneRowDialog, fw::Dialog>(TestDialog::Layout()) {}
    // Mapped takes the table from the derived class under this name. It is public here, so the
    // friend declaration that TestDialog uses for its private table is not needed.
    static const fw::NotifyMap<OneRowDialog> kNotifications;

private:
    void OnRow() {}
};

// Each pair of arguments creates a class with its own table, which lets one definition serve every
// row under test.
template <int Id, fw::Notify Event>
const fw::NotifyMap<OneRowDialog<Id, Event>> OneRowDialog<Id, Event>::kNotifications = {
    {Id, Event, &OneRowDialog::OnRow}};

// Whether the dialog opened; a row that can never be reached keeps it from opening at all.
template <int Id, fw::Notify Event>
bool Opens() {
    // Template arguments carry the id and the event, so every instance is a plain function without
    // parameters and fits the function pointer in the case table. The hook counts the opening and
    // presses Cancel to end it. On a std::logic_error the function also checks that nothing was
    // shown and no modal dialog is left before it returns false.
    fw::test::ScopedHooks hooks;
    int shown = 0;
    hooks->onModal = [&](fw::Dialog& dialog) {
        ++shown;
        dialog.PressCancel();
    };
    OneRowDialog<Id, Event> dialog;
    try {
        dialog.DoModal();
    } catch (const std::logic_error&) {
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(fw::Dialog::TopModal(), nullptr);
        return false;
    }
    return shown == 1;
}

TEST(TemplateWindow, ATableRowThatNoControlCanSendFailsWhenTheWindowIsBuilt) {
    using fw::Notify;
    // A row is accepted only if the control with that id can send that event. Push buttons and
    // check boxes send Clicked, an edit box sends Changed, and a list box sends DoubleClicked only
    // with the kNotify style, which kSortedList has and kPlainList lacks. Command is refused even
    // for a button, because the window is a dialog.
    const struct {
        const char* name;
        bool (*opens)();
        bool expected;
    } cases[] = {
        {"IdOfNoControl", Opens<99, Notify::Clicked>, false},
        {"IdOfAnUnnamedStatic", Opens<res::kNoId, Notify::Clicked>, false},
        {"ClickOnAnEdit", Opens<TestDialog::kEdit, Notify::Clicked>, false},
        {"ClickOnAStatic", Opens<TestDialog::kCentred, Notify::Clicked>, false},
        {"ChangeOfACheckBox", Opens<TestDialog::kCheck, Notify::Changed>, false},
        {"DoubleClickOnAListThatDoesNotNotify",
         Opens<TestDialog::kPlainList, Notify::DoubleClicked>, false},
        {"CommandInADialog", Opens<TestDialog::kOther, Notify::Command>, false},
        {"ClickOnAButton", Opens<TestDialog::kOther, Notify::Clicked>, true},
        {"ClickOnTheDefaultButton", Opens<fw::kIdOk, Notify::Clicked>, true},
        {"ClickOnACheckBox", Opens<TestDialog::kCheck, Notify::Clicked>, true},
        {"ChangeOfAnEdit", Opens<TestDialog::kEdit, Notify::Changed>, true},
        {"DoubleClickOnANotifyingList", Opens<TestDialog::kSortedList, Notify::DoubleClicked>,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.opens(), c.expected);
    }
}

}  // namespace
