#include "store/Win1252.h"

#include <array>
#include <cstring>

namespace {
// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char encodeChar(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c)
            return char(0x80 + i);
    }
    return '?';
}
} // namespace

QByteArray ToWin1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Walk by code point, so a character outside the basic plane becomes one "?", not two.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(c.isSurrogate() ? '?' : encodeChar(c.unicode()));
    }
    return out;
}

QString FromWin1252(const char* data, qsizetype length)
{
    if (!data || length <= 0)
        return QString();
    // Apart from 0x80..0x9F the code page is Latin-1, whose conversion Qt does in bulk; the few
    // bytes of that block are mended afterwards. Most stored texts have none of them.
    QString out = QString::fromLatin1(data, length);
    QChar* dst = nullptr;
    for (qsizetype i = 0; i < length; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if (b >= 0x80 && b <= 0x9F) {
            if (!dst)
                dst = out.data();
            dst[i] = QChar(kHighControls[b - 0x80]);
        }
    }
    return out;
}

QString FromWin1252(const QByteArray& bytes)
{
    return FromWin1252(bytes.constData(), bytes.size());
}

QString FromWin1252(const char* text)
{
    return text ? FromWin1252(text, qsizetype(std::strlen(text))) : QString();
}
