#pragma once

#include <QFont>
#include <string>

namespace fw {

// The host font that draws a template's font. The Japanese "System" font of the original
// platform is a 16-dot bitmap font, whatever point size a template asks for; a Japanese outline
// font at 16 pixels stands in for it, so texts keep the room the layouts were made for.
QFont TemplateFont(const std::string& name, int pointSize);

// The font of the program's menus, message boxes and other framework windows.
QFont SystemFont();

}  // namespace fw
