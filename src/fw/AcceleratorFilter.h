#pragma once

#include <QObject>
#include <functional>

#include "res/Templates.h"

class QWidget;

namespace fw {

// The main window's shortcut table, translated before any other keyboard handling: a key of
// the table pressed in the window becomes its command, routed as a menu item would be. A
// command that nobody handles does nothing, except in an edit box, which then keeps the key
// for its own editing (Ctrl+V pastes, Ctrl+Z undoes).
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(QWidget& window, res::AcceleratorTable table,
                      std::function<bool(int)> hasHandler, std::function<void(int)> route);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    res::AcceleratorTable table_;
    std::function<bool(int)> hasHandler_;
    std::function<void(int)> route_;
};

}  // namespace fw
