/*
 * Converts stored captions to Qt's menu notation, where "&" marks the access key.
 */
#include "fw/MenuCaption.h"

#include "fw/QtText.h"

namespace fw {

QString MenuCaption(const std::string& stored) {
    std::string caption = stored;
    const std::string::size_type latin = caption.find('\x1e');
    if (latin != std::string::npos && latin + 2 < caption.size() && caption[latin + 2] == '\x1f') {
        const std::string::size_type close = caption.find(')', latin + 3);
        // "File(", 0x1E, "F", 0x1F, a kana letter and ")" becomes "File(&F)": the "(" before the
        // marker and everything from ")" on are kept. A caption missing a part of the pattern
        // stays unchanged.
        if (close != std::string::npos)
            caption = caption.substr(0, latin) + '&' + caption[latin + 1] + caption.substr(close);
    }
    return ToQt(caption);
}

QString LiteralMenuText(const QString& text) {
    QString literal = text;
    return literal.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace fw
