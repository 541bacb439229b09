#pragma once

#include <QString>
#include <string>

// Texts cross into Qt here. The program's own texts and host names are UTF-8; list entries may
// be other bytes, such as Shift-JIS exception words, which are shown decoded.
namespace fw {

QString ToQt(const std::string& utf8);
std::string FromQt(const QString& text);

// What a byte string looks like on screen: UTF-8 as it is, anything else read as Shift-JIS.
QString DisplayText(const std::string& bytes);

}  // namespace fw
