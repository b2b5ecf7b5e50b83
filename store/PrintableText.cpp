#include "store/PrintableText.h"

namespace {
// The control characters (Unicode category Cc): U+0000 to U+001F and U+007F to U+009F.
bool IsControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString PrintableLine(const QString& text)
{
    // Most lines have none: those are handed back shared, without a copy.
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype i = 0;
    while (i < text.size() && !IsControl(data[i]))
        ++i;
    if (i == text.size())
        return text;
    QString line = text;
    for (QChar& c : line) {
        if (IsControl(c.unicode()))
            c = QLatin1Char(' ');
    }
    return line;
}
