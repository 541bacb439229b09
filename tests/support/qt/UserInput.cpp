/*
 * Builds Qt key and mouse events and hands them to a widget with sendEvent, so each is handled
 * before the call returns and no event loop has to run. Keys sends its text through Key, one
 * character at a time. The click functions scroll their target into view, take the centre of its
 * rectangle and send mouse events to the viewport through Mouse.
 */
#include "support/qt/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>

#include "fw/Controls.h"
#include "fw/ListBox.h"
#include "fw/Table.h"

namespace user {
namespace {

// `buttons` is what is held down after the event: the left button on a press, none on a release.
// The button that caused the event is the left one both times.
void Mouse(QWidget& widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace

void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const std::string& text) {
    const QString typed = QString::fromStdString(text);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
    QApplication::sendEvent(&widget, &release);
}

void Keys(QWidget& widget, const std::string& text) {
    for (const QChar character : QString::fromStdString(text)) {
        // Letters and digits have key codes of their own; other characters come as text only.
        const int key = character.unicode() < 0x80 ? character.toUpper().unicode() : 0;
        // "a" goes out as key 0x41 with text "a"; "é" goes out as key 0 with its text.
        Key(widget, key, Qt::NoModifier, QString(character).toStdString());
    }
}

void DoubleClick(fw::ListBox& list, int index) {
    auto* widget = static_cast<QListWidget*>(list.Widget());
    QListWidgetItem* item = widget->item(index);
    // The rectangle below is in viewport coordinates, so it is right only after the scrolling.
    widget->scrollToItem(item);
    QWidget& viewport = *widget->viewport();
    const QPoint at = widget->visualItemRect(item).center();
    Mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
    // The second press arrives as a double-click event in its place, the order in which Qt
    // delivers a real double click.
    Mouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Click(fw::Table& table, int row, int column) {
    auto* widget = static_cast<QTableView*>(table.Widget());
    const QModelIndex cell = widget->model()->index(row, column);
    widget->scrollTo(cell);
    QWidget& viewport = *widget->viewport();
    const QPoint at = widget->visualRect(cell).center();
    Mouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace user
