/*
 * Checks the font chosen for dialog templates and the conversion from dialog units to pixels. The
 * base units come from that font or are given directly, which lets the rounding cases use sizes
 * the font does not have.
 */
#include "fw/DialogUnits.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "fw/DialogFont.h"

namespace {

TEST(DialogFont, SystemFontIsAJapaneseFontOfSixteenPixelsWhateverTheSpelling) {
    for (const char* name : {"System", "system", "SYSTEM"}) {
        SCOPED_TRACE(name);
        const QFont font = fw::TemplateFont(name, 10);
        // QFontInfo reports the font really in use, so a substitute for a missing font would be
        // noticed.
        EXPECT_EQ(QFontInfo(font).family(), "IPAGothic");
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x30D5)));  // katakana fu
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0xFF8C)));  // half-width fu
    }
}

TEST(DialogUnits, BaseUnitsAreTheAverageLetterWidthAndTheCharacterHeight) {
    const QFont font = fw::TemplateFont("System", 10);
    const fw::DialogUnits units(font);
    // IPA Gothic's half-width letters are half a 16-pixel em wide.
    EXPECT_EQ(units.BaseWidth(), 8);
    EXPECT_EQ(units.BaseHeight(), QFontMetrics(font).height());
}

struct Conversion {
    const char* name;
    int baseWidth;
    int baseHeight;
    int x, y;
    int pixelsX, pixelsY;
};

// Horizontal units are x * baseWidth / 4 and vertical ones y * baseHeight / 8. With base 6 by 17,
// x = 3 gives 18 / 4 = 4.5, shown as 5, and y = 4 gives 68 / 8 = 8.5, shown as 9.
TEST(DialogUnits, ConversionsRoundHalfUpAsMulDiv) {
    const Conversion cases[] = {
        {"Exact", 8, 16, 165, 6, 330, 12},
        {"SeventeenHighRoundsUp", 8, 17, 165, 6, 330, 13},  // 12.75
        {"SeventeenHighRoundsDown", 8, 17, 0, 13, 0, 28},   // 27.625
        {"HalfRoundsUp", 6, 17, 3, 4, 5, 9},                // 4.5 and 8.5
        {"BelowHalfRoundsDown", 7, 13, 1, 1, 2, 2},         // 1.75 and 1.625
        {"Zero", 8, 17, 0, 0, 0, 0},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.name);
        const fw::DialogUnits units(c.baseWidth, c.baseHeight);
        EXPECT_EQ(units.ToPixelsX(c.x), c.pixelsX);
        EXPECT_EQ(units.ToPixelsY(c.y), c.pixelsY);
    }
}

TEST(DialogUnits, RectangleSizesAreConvertedOnTheirOwn) {
    const fw::DialogUnits units(8, 17);
    // The height is 160 * 17 / 8 = 340 exactly, while the top is 35 * 17 / 8 = 74.375, rounded to
    // 74.
    EXPECT_EQ(units.ToPixels(5, 35, 105, 160), QRect(10, 74, 210, 340));
}

}  // namespace
