/*
 * Tests FitTextToWidth, which keeps text that fits or else returns the longest prefix followed by
 * "..." whose measured width stays within the given width. The expectations define the rules:
 * non-empty text stays whole only when strictly narrower than the width, a shortened result may be
 * exactly as wide as the width, empty text stays empty, a surrogate pair is never split, and a
 * width of 0 still yields the bare dots.
 */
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
    // Text stays whole only with a spare pixel, so a width exactly equal to its advance already
    // forces shortening. Empty text stays empty even at width 0.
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
            // Removing the dots must leave a prefix of the sample.
            EXPECT_TRUE(sample.startsWith(result.chopped(3)));
            // Fits the space, and one more character would not have fitted.
            EXPECT_LE(metrics.horizontalAdvance(result), width);
            const QString cut = result.chopped(3);
            // Adding the next character back before the dots must overflow, which proves the kept
            // prefix is the longest one.
            const QString longer = row.text.left(cut.size() + 1) + QStringLiteral("...");
            EXPECT_GT(metrics.horizontalAdvance(longer), width);
        }
    }
}

TEST(FitTextToWidth, KeepsEveryCharacterThatFitsWithTheDotsAndNeverOverflows)
{
    const QFontMetrics metrics(KitFont());
    const QString text = QStringLiteral("Zahnarzt Dr. Müller");
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Exactly as wide as the first k characters with the dots: all k are shown.
        const QString fitting = text.left(k) + QStringLiteral("...");
        // A prefix of k characters plus dots fits a width that equals its own advance exactly.
        const int width = metrics.horizontalAdvance(fitting);
        EXPECT_EQ(FitTextToWidth(metrics, text, width), fitting);
        // One pixel less and the k-th character would push the dots past the edge.
        EXPECT_EQ(FitTextToWidth(metrics, text, width - 1), text.left(k - 1) + QStringLiteral("..."));
    }
    const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
    // Every width from the dots' own width up to the full text width is tried, and no result may
    // be wider than its width.
    for (int width = dots; width < metrics.horizontalAdvance(text); ++width)
        ASSERT_LE(metrics.horizontalAdvance(FitTextToWidth(metrics, text, width)), width) << width;
}

TEST(FitTextToWidth, ATitleCutForItsSpaceKeepsEveryCharacterThatFits)
{
    const QFontMetrics metrics(KitFont());
    const QString expected = QStringLiteral("08:15 Turnen...");
    const int width = metrics.horizontalAdvance(expected);
    // The space between words counts as a character to keep, like any other.
    EXPECT_EQ(FitTextToWidth(metrics, QStringLiteral("08:15 Turnen im Verein"), width), expected);
}

TEST(FitTextToWidth, NeverSplitsACharacterOutsideTheBasicPlane)
{
    const QFontMetrics metrics(KitFont());
    // The three characters after the space each take two UTF-16 units, a high and a low surrogate.
    const QString text = QString::fromUtf8("Geburtstag \xF0\x9F\x8E\x82\xF0\x9F\x8E\x82\xF0\x9F\x8E\x82 Oma");
    for (int width = 0; width < metrics.horizontalAdvance(text); ++width) {
        const QString result = FitTextToWidth(metrics, text, width);
        const QString cut = result.chopped(3);
        // A cut ending in a high surrogate would mean a character was split between its two units.
        ASSERT_TRUE(cut.isEmpty() || !cut.back().isHighSurrogate()) << width;
    }
}

TEST(FitTextToWidth, NoRoomAtAllGivesOnlyTheDots)
{
    const QFontMetrics metrics(KitFont());
    // At width 0 the result is the dots alone, even though they do not fit.
    EXPECT_EQ(FitTextToWidth(metrics, QStringLiteral("Termin"), 0), QStringLiteral("..."));
}

} // namespace
