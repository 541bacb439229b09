#pragma once

#include <QPalette>
#include <optional>

namespace fw {

// The application-wide colours of dialog boxes: background, static texts, buttons and check
// boxes; edit boxes and list boxes keep the window colours. Unset, dialogs use the standard
// colours.
void SetDialogColours(const QColor& background, const QColor& text);
std::optional<QPalette> DialogPalette();

}  // namespace fw
