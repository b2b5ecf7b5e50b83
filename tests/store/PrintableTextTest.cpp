// Lines for a terminal or a page: every control character becomes a blank, nothing else changes.
#include "store/PrintableText.h"

#include <gtest/gtest.h>

TEST(PrintableLine, EveryControlCharacterAndNothingElseBecomesABlank)
{
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QChar c(char16_t(u), 0);
        const QString expected = c.category() == QChar::Other_Control ? QStringLiteral(" ") : QString(c);
        ASSERT_EQ(PrintableLine(QString(c)), expected) << "U+" << std::hex << unsigned(u);
    }
    EXPECT_EQ(PrintableLine(QStringLiteral("Zahnarzt\x1b]0;x\x07\r\nEnde")), QStringLiteral("Zahnarzt ]0;x   Ende"));
    EXPECT_EQ(PrintableLine(QString()), QString());
}
