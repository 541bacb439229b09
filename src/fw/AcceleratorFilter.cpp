/*
 * Turns key presses in one window into commands before the focused control sees them. The filter
 * narrows each event down to a key press at the widget that receives it first, then looks up key
 * and modifiers in the table. A match is routed and consumed by returning true; returning false
 * lets the event go on to its widget.
 */
#include "fw/AcceleratorFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <optional>

namespace fw {
namespace {

Qt::Key QtKey(res::Key key) {
    switch (key) {
        case res::Key::N:
            return Qt::Key_N;
        case res::Key::O:
            return Qt::Key_O;
        case res::Key::S:
            return Qt::Key_S;
        case res::Key::V:
            return Qt::Key_V;
        case res::Key::X:
            return Qt::Key_X;
        case res::Key::Z:
            return Qt::Key_Z;
        case res::Key::Backspace:
            return Qt::Key_Backspace;
        case res::Key::Delete:
            return Qt::Key_Delete;
        case res::Key::Insert:
            return Qt::Key_Insert;
        case res::Key::F1:
            return Qt::Key_F1;
        case res::Key::F6:
            return Qt::Key_F6;
    }
    // Reached only by a value outside the cases; having no default lets the compiler warn of a key
    // without a case.
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers result;
    if (modifiers & res::kCtrl)
        result |= Qt::ControlModifier;
    if (modifiers & res::kShift)
        result |= Qt::ShiftModifier;
    if (modifiers & res::kAlt)
        result |= Qt::AltModifier;
    return result;
}

std::optional<int> Lookup(const res::AcceleratorTable& table, const QKeyEvent& key) {
    // Other flags, such as the keypad's, are dropped, so Delete on the number pad matches too. The
    // comparison below is exact: Ctrl+Shift+Z does not match an entry for Ctrl+Z.
    const Qt::KeyboardModifiers pressed =
        key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    for (const res::Accelerator& entry : table) {
        if (key.key() == QtKey(entry.key) && pressed == QtModifiers(entry.modifiers))
            return entry.command;
    }
    return std::nullopt;
}

}  // namespace

// The window is also the QObject parent, so it deletes the filter when it is destroyed itself.
AcceleratorFilter::AcceleratorFilter(QWidget& window, res::AcceleratorTable table,
                                     std::function<bool(int)> hasHandler,
                                     std::function<void(int)> route)
    : QObject(&window),
      window_(window),
      table_(std::move(table)),
      hasHandler_(std::move(hasHandler)),
      route_(std::move(route)) {}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
    // The widget test is what permits the cast below: key events also reach objects that are no
    // widgets, such as a QWindow.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A dialog is a window of its own, so its keys are left alone even when this window is its
    // parent.
    if (widget->window() != &window_)
        return false;
    // A key goes first to the focus control, then up its parents: look at it only once.
    QWidget* focus = window_.focusWidget();
    if (widget != (focus != nullptr ? focus : &window_))
        return false;
    const std::optional<int> command = Lookup(table_, *static_cast<QKeyEvent*>(event));
    if (!command)
        return false;
    // Without a handler the key is left to a line edit only. Elsewhere the command is routed all
    // the same and the key is used up. A null focus passes through the cast as null.
    if (!hasHandler_(*command) && qobject_cast<QLineEdit*>(focus) != nullptr)
        return false;
    route_(*command);
    return true;
}

}  // namespace fw
