/*
 * Renders a widget to an image and, for a top-level window, paints a border and a caption bar
 * around it, as grab() captures no window frame.
 */
#include "fw/WindowImage.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "fw/DialogFont.h"
#include "fw/QtText.h"

namespace fw {
namespace {

constexpr int kBorder = 1;
constexpr int kCaptionHeight = 22;

}  // namespace

QPoint WindowImageOffset(const QWidget& window) {
    return window.isWindow() ? QPoint(kBorder, kBorder + kCaptionHeight) : QPoint(0, 0);
}

QImage WindowImage(QWidget& window) {
    const QImage contents = window.grab().toImage();
    if (!window.isWindow())
        return contents;
    // Contents of 100 by 50 give an image of 102 by 74.
    QImage image(contents.width() + 2 * kBorder, contents.height() + kCaptionHeight + 2 * kBorder,
                 QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // One row shorter than the caption height: the bar fills rows 1 to 21, row 22 stays black as a
    // divider, and the contents start at row 23.
    const QRect caption(kBorder, kBorder, contents.width(), kCaptionHeight - kBorder);
    painter.fillRect(caption, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.setFont(SystemFont());
    painter.drawText(caption, Qt::AlignCenter, window.windowTitle());
    painter.drawImage(WindowImageOffset(window), contents);
    return image;
}

bool SaveWindowImage(QWidget& window, const std::string& pngPath) {
    return WindowImage(window).save(ToQt(pngPath), "PNG");
}

}  // namespace fw
