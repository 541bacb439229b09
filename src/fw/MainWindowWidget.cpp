/*
 * A refused close leaves the window open; an accepted one is reported through closed_.
 */
#include "fw/MainWindowWidget.h"

#include <QCloseEvent>

namespace fw {

void MainWindowWidget::closeEvent(QCloseEvent* event) {
    if (!mayClose_()) {
        event->ignore();
        return;
    }
    event->accept();
    closed_();
}

}  // namespace fw
