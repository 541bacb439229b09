#pragma once

class QWidget;

namespace fw {

// The window that owns a new dialog or message box: the innermost open dialog, else the main
// window; null before the main window exists.
QWidget* DefaultOwner();

}  // namespace fw
