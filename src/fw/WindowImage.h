#pragma once

#include <QImage>
#include <string>

class QWidget;

namespace fw {

// A window drawn as a person sees it: its contents under a plain caption bar with its title
// (the offscreen platform draws no window frames). Child windows are drawn without one.
QImage WindowImage(QWidget& window);
// Where the window's contents start in its image.
QPoint WindowImageOffset(const QWidget& window);
bool SaveWindowImage(QWidget& window, const std::string& pngPath);

}  // namespace fw
