#include "controls/kit/KitFont.h"
#include "controls/kit/TextFit.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

struct FitRow {
    const char* name;
    QString text;
    int extraWidth; // pixels added to the text's own width to form W
    bool expectWhole;
};

TEST(FitTextToWidth, KeepsOrShortensAtTheBoundary)
{
    const QFontMetrics metrics(KitFont());
    const QString sample = QStringLiteral("Zahnarzt Dr. Müller & Söhne, Praxis am Markt");
    const FitRow rows[] = {
        {"one pixel wider than the text stays whole", sample, 1, true},
        {"exactly as wide as the text is shortened", sample, 0, false},
        {"far narrower is shortened", sample, -150, false},
        {"empty text with no room stays empty", QString(), 0, true},
        {"empty text with room stays empty", QString(), 50, true},
    };
    for (const FitRow& row : rows) {
        SCOPED_TRACE(row.name);
        const int width = metrics.horizontalAdvance(row.text) + row.extraWidth;
        const QString result = FitTextToWidth(metrics, row.text, width);
        if (row.expectWhole) {
            EXPECT_EQ(result, row.text);
        } else {
            EXPECT_TRUE(result.endsWith(QStringLiteral("...")));
            EXPECT_TRUE(sample.startsWith(result.chopped(3)));
            // Fits with a 2-pixel gap, and one more character would not have fitted.
            EXPECT_LE(metrics.horizontalAdvance(result), width - 2);
            const QString cut = result.chopped(3);
            const QString longer = row.text.left(cut.size() + 1) + QStringLiteral("...");
            EXPECT_GT(metrics.horizontalAdvance(longer), width - 2);
        }
    }
}

TEST(FitTextToWidth, CharactersAreTakenOnlyWhileNarrowerThanTheRoomBeforeTheDots)
{
    const QFontMetrics metrics(KitFont());
    const QString text = QStringLiteral("Zahnarzt Dr. Müller");
    const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // The first k characters are exactly as wide as the room: they do not fit.
        const int width = metrics.horizontalAdvance(text.left(k)) + dots + 2;
        EXPECT_EQ(FitTextToWidth(metrics, text, width), text.left(k - 1) + QStringLiteral("..."));
        EXPECT_EQ(FitTextToWidth(metrics, text, width + 1), text.left(k) + QStringLiteral("..."));
    }
}

TEST(FitTextToWidth, NeverSplitsACharacterOutsideTheBasicPlane)
{
    const QFontMetrics metrics(KitFont());
    const QString text = QString::fromUtf8("Geburtstag \xF0\x9F\x8E\x82\xF0\x9F\x8E\x82\xF0\x9F\x8E\x82 Oma");
    for (int width = 0; width < metrics.horizontalAdvance(text); ++width) {
        const QString result = FitTextToWidth(metrics, text, width);
        const QString cut = result.chopped(3);
        ASSERT_TRUE(cut.isEmpty() || !cut.back().isHighSurrogate()) << width;
    }
}

TEST(FitTextToWidth, NoRoomAtAllGivesOnlyTheDots)
{
    const QFontMetrics metrics(KitFont());
    EXPECT_EQ(FitTextToWidth(metrics, QStringLiteral("Termin"), 0), QStringLiteral("..."));
}

} // namespace
