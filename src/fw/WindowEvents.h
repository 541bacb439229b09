#pragma once

#include "fw/CommandTarget.h"

namespace fw {

class Window;

// What the widgets of a template window report to it: control notifications and the Enter and
// Esc keys, as the platform's dialog manager turns them into commands.
class WindowEvents {
public:
    static void Notify(Window& window, int id, fw::Notify event);
    // Presses the push button that has the focus, else the template's default button; in a
    // dialog without one, sends OK.
    static void Enter(Window& window);
    // Esc and the close box: Cancel (id 2), which the dialog may choose to ignore.
    static void Cancel(Window& window);
};

}  // namespace fw
