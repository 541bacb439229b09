/*
 * Converts dialog units to pixels, using base sizes measured once from a font.
 */
#include "fw/DialogUnits.h"

#include <QFontMetrics>

namespace fw {
namespace {

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    // Widened first, so that a large a * b cannot overflow int. For 5 * 7 / 4 the result is (35 +
    // 2) / 4 = 9, and for -5 it is -9.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Adding half of 52 rounds to nearest: a total of 390 gives 416 / 52 = 8.
    baseWidth_ = (letters + 26) / 52;
    baseHeight_ = metrics.height();
}

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, baseWidth_, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, baseHeight_, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
}

}  // namespace fw
