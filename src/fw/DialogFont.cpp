/*
 * Picks the host font for a template or a framework window, with a Japanese family standing in for
 * "System".
 */
#include "fw/DialogFont.h"

#include <QFontDatabase>

#include "platform/AnsiText.h"

namespace fw {
namespace {

constexpr int kSystemFontPixels = 16;

QString JapaneseFamily() {
    for (const char* family : {"IPAGothic", "Noto Sans CJK JP"}) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return QString::fromLatin1(family);
    }
    // Neither family is installed, so the application's default font has to do.
    return QFont().family();
}

}  // namespace

QFont SystemFont() {
    QFont font(JapaneseFamily());
    font.setPixelSize(kSystemFontPixels);
    return font;
}

QFont TemplateFont(const std::string& name, int pointSize) {
    // The point size is dropped here, since SystemFont fixes the height in pixels.
    if (EqualsNoCase(name, "System"))
        return SystemFont();
    return QFont(QString::fromStdString(name), pointSize);
}

}  // namespace fw
