/*
 * Keeps one optional pair of colours for the whole program and builds dialog palettes from it.
 * Each call of DialogPalette starts from the current application palette, so a change of colours
 * shows only in palettes fetched afterwards.
 */
#include "fw/DialogColours.h"

#include <QApplication>

namespace fw {
namespace {

struct Colours {
    QColor background;
    QColor text;
};

std::optional<Colours>& Current() {
    static std::optional<Colours> colours;
    return colours;
}

}  // namespace

void SetDialogColours(const QColor& background, const QColor& text) {
    Current() = Colours{background, text};
}

std::optional<QPalette> DialogPalette() {
    if (!Current())
        return std::nullopt;
    QPalette palette = QApplication::palette();
    // Without a group, setColor covers the active, inactive and disabled states at once.
    palette.setColor(QPalette::Window, Current()->background);
    palette.setColor(QPalette::Button, Current()->background);
    // Disabled is left out because it gets its own grey below.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Current()->text);
        palette.setColor(group, QPalette::ButtonText, Current()->text);
    }
    // Grayed texts in the platform's dark grey, which stays readable on the light grey ground.
    const QColor grayed(128, 128, 128);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grayed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grayed);
    palette.setColor(QPalette::Disabled, QPalette::Text, grayed);
    return palette;
}

}  // namespace fw
