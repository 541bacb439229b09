/*
 * Turns an Enter key press that reaches the form into WindowEvents::Enter; other keys get Qt's
 * default handling.
 */
#include "fw/FormWidget.h"

#include <QKeyEvent>

#include "fw/WindowEvents.h"

namespace fw {

FormWidget::FormWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Enter with Shift, Ctrl
    // or Alt is passed on.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == 0) {
        WindowEvents::Enter(window_);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace fw
