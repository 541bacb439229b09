/*
 * Turns clicks and keys in the switch column's table into requests. Ask records the row and value,
 * then notifies the window, which reads them through Requested. No value is changed here, and keys
 * that ask for nothing go on to QTableView.
 */
#include "fw/TableView.h"

#include <QKeyEvent>

namespace fw {

TableView::TableView(QWidget* parent, NotifyFn notify)
    : QTableView(parent), notify_(std::move(notify)) {
    connect(this, &QTableView::clicked, [this](const QModelIndex& cell) {
        if (switchColumn_ >= 0 && cell.column() == switchColumn_)
            Ask(cell.row(), -1);
    });
}

void TableView::SetSwitchColumn(int column, std::string keys) {
    switchColumn_ = column;
    keys_ = std::move(keys);
}

void TableView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    // Shift and the keypad still count as plain typing; Ctrl, Alt and the like leave the key to
    // Qt.
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (switchColumn_ < 0 || !current.isValid() || !plain) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Space) {
        Ask(current.row(), -1);
        return;
    }
    const QString text = event->text().toUpper();
    // The letter's position is the value: with keys "AB", typing "b" asks for value 1. The current
    // cell may be in any column.
    for (std::size_t i = 0; i < keys_.size() && text.size() == 1; ++i) {
        if (text[0] != QChar::fromLatin1(keys_[i]))
            continue;
        Ask(current.row(), static_cast<int>(i));
        // The next row comes up for its answer.
        if (current.row() + 1 < model()->rowCount())
            setCurrentIndex(model()->index(current.row() + 1, current.column()));
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moving sideways within a row is silent. No cell counts as row -1, so reaching row 0 from
    // nowhere does notify.
    if (current.row() != previous.row())
        notify_(Notify::SelChanged);
}

void TableView::Ask(int row, int value) {
    // Stored first, since the receiver may read Requested during the notification.
    request_ = {row, value};
    notify_(Notify::Changed);
}

}  // namespace fw
