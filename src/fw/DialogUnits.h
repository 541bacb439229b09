#pragma once

#include <QFont>
#include <QRect>

namespace fw {

// Dialog units of a font as the original platform computes them: horizontally a quarter of the
// font's average character width (the 52 letters A-Z and a-z, rounded), vertically an eighth
// of its character height. Conversions round as the platform's MulDiv does.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight) : baseWidth_(baseWidth), baseHeight_(baseHeight) {}

    int BaseWidth() const { return baseWidth_; }
    int BaseHeight() const { return baseHeight_; }

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

private:
    int baseWidth_;
    int baseHeight_;
};

}  // namespace fw
