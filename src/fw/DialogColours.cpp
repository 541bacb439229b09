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
    palette.setColor(QPalette::Window, Current()->background);
    palette.setColor(QPalette::Button, Current()->background);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Current()->text);
        palette.setColor(group, QPalette::ButtonText, Current()->text);
    }
    return palette;
}

}  // namespace fw
