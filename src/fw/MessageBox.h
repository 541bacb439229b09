#pragma once

#include <string>

#include "platform/MessageIcon.h"

namespace fw {

class Window;

// A modal message box with one OK button, captioned with the application title unless a
// caption is given, owned by `owner` (the main window when null).
void MessageBox(Window* owner, const std::string& text, MessageIcon icon = MessageIcon::None,
                const std::string& caption = "");

// The platform's default beep.
void Beep();

}  // namespace fw
