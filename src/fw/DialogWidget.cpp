/*
 * Sends Enter, Esc and close requests to the window's handlers in place of QDialog's own, which
 * would close the dialog unasked.
 */
#include "fw/DialogWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "fw/WindowEvents.h"

namespace fw {

DialogWidget::DialogWidget(Window& window, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      window_(window) {}

void DialogWidget::reject() {
    WindowEvents::Cancel(window_);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, so that bit is masked out. Other combinations go
    // to QWidget, bypassing QDialog's key handling.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            WindowEvents::Enter(window_);
            break;
        case Qt::Key_Escape:
            WindowEvents::Cancel(window_);
            break;
        default:
            QWidget::keyPressEvent(event);
            break;
    }
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // Refused first, so the widget stays open unless the cancel handler ends the dialog.
    event->ignore();
    WindowEvents::Cancel(window_);
}

}  // namespace fw
