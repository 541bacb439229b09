#pragma once

#include <QAction>

namespace fw {

// The command a menu item sends; 0 for a separator or an item without one.
inline int CommandOf(const QAction* action) {
    return action->data().isValid() ? action->data().toInt() : 0;
}

}  // namespace fw
