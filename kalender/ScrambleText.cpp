#include "kalender/ScrambleText.h"

QString ScrambleText(const QString& text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const qsizetype position = i + 1;
        // 1..31: never 0, so no character stays itself; only the low five bits change, so printable
        // ASCII stays at 0x20..0x7F (no line break, though it may become DEL) and a surrogate stays
        // a surrogate of the same half.
        const char16_t key = char16_t((position * 7 + 3) % 31 + 1);
        result[i] = QChar(char16_t(result.at(i).unicode() ^ key));
    }
    return result;
}
