// Draws the program icon, a page whose hyphenated line end is joined again, as PNG files of the
// sizes given: make_icon OUTPUT_FOLDER SIZE... writes OUTPUT_FOLDER/morvane-SIZE.png.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {

// Drawn on a 64 x 64 grid.
constexpr double kGrid = 64.0;

void DrawIcon(QPainter& painter) {
    const QColor ink(32, 48, 96);
    const QColor red(200, 30, 30);

    QPainterPath page;
    page.moveTo(12, 4);
    page.lineTo(42, 4);
    page.lineTo(54, 16);
    page.lineTo(54, 60);
    page.lineTo(12, 60);
    page.closeSubpath();
    painter.setPen(QPen(QColor(60, 60, 60), 2.0));
    painter.setBrush(Qt::white);
    painter.drawPath(page);

    QPainterPath corner;
    corner.moveTo(42, 4);
    corner.lineTo(42, 16);
    corner.lineTo(54, 16);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawPath(corner);

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const double lines[][2] = {{18, 22}, {18, 30}, {18, 38}, {18, 46}, {18, 54}};
    const double lengths[] = {20, 24, 30, 26, 18};
    for (int i = 0; i < 5; ++i)
        painter.drawRoundedRect(QRectF(lines[i][0], lines[i][1] - 2, lengths[i], 4), 1.5, 1.5);

    // The hyphen at the end of the second line, and the arrow that takes its word home.
    painter.setBrush(red);
    painter.drawRect(QRectF(44, 28.5, 6, 3));
    QPainterPath arrow;
    arrow.moveTo(47, 33);
    arrow.cubicTo(47, 40, 40, 40, 32, 40);
    painter.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    QPainterPath head;
    head.moveTo(30, 40);
    head.lineTo(35, 36.5);
    head.lineTo(35, 43.5);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawPath(head);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / kGrid, size / kGrid);
        DrawIcon(painter);
        painter.end();
        const QString path =
            QString::fromLocal8Bit(argv[1]) + QStringLiteral("/morvane-%1.png").arg(size);
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
