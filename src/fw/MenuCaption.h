#pragma once

#include <QString>
#include <string>

namespace fw {

// A stored menu caption as Qt shows it: the access-key pair "(", 0x1E, Latin letter, 0x1F,
// kana letter, ")" becomes "(&F)", the Latin letter being the access key (there is no kana
// keyboard mode); the text after a tab stays the shortcut text shown on the right.
QString MenuCaption(const std::string& stored);

// A text shown literally in a menu: "&" doubled.
QString LiteralMenuText(const QString& text);

}  // namespace fw
