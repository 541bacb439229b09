/*
 * Reads and drives the controls of the selection form for the tests built on this fixture. The
 * helpers look a control up through View() at each call and keep no pointer to it.
 */
#include "FormTest.h"
#include "res/ControlIds.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include "fw/Controls.h"
#include "fw/ListBox.h"
#include "support/qt/UserInput.h"
#include "ui/CMorvaneView.h"

std::vector<std::string> FormTest::Entries(int listId) {
    fw::ListBox& list = View().Item<fw::ListBox>(listId);
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i));
    return entries;
}

std::string FormTest::TextOf(int id) {
    return View().Item<fw::Control>(id).GetText();
}

void FormTest::TypePattern(const std::string& pattern) {
    // Keys go into the text already there, so the box has to be empty first.
    View().Item<fw::Edit>(res::form::kFileNameEdit).SetText("");
    Type(res::form::kFileNameEdit, pattern);
}

void FormTest::DoubleClickOnForm(int listId, const std::string& entry) {
    fw::ListBox& list = View().Item<fw::ListBox>(listId);
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetText(i) == entry) {
            user::DoubleClick(list, i);
            return;
        }
    }
    // This fails the test without ending it, and no click has been sent.
    ADD_FAILURE() << "list " << listId << " has no entry " << entry;
}

void FormTest::DoubleClickBelowEntries(int listId) {
    auto* widget = static_cast<QListWidget*>(View().Item<fw::ListBox>(listId).Widget());
    QWidget& viewport = *widget->viewport();
    // Two pixels above the lower edge, the part that rows reach last.
    const QPoint at(viewport.width() / 2, viewport.height() - 2);
    ASSERT_EQ(widget->itemAt(at), nullptr) << "list " << listId << " reaches its foot";
    // Qt delivers a double-click in this order; the double-click event takes the place of the
    // second press.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The button state is the one after the event, so a release has none.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, viewport.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&viewport, &event);
    }
}
