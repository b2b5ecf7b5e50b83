/*
 * Converts classic edit masks to QLineEdit's syntax and checks whether a masked entry is half
 * typed. TranslateEditMask rewrites the mask field one character at a time. IsMaskEntryIncomplete
 * uses MaskPositions to turn a translated mask into one position per display character, then tests
 * each position against displayText.
 */
#include "controls/kit/EditMask.h"

#include <QStringList>

#include <vector>

namespace {

// Characters QLineEdit reads as mask characters (besides the case switches and the escape).
bool IsQtMaskChar(QChar c)
{
    return QStringLiteral("AaNnXx90DdHhBb#><!\\[]{}").contains(c);
}

struct TMaskPosition {
    QChar Kind; // the Qt mask character, or a null QChar for a literal
    // Qt's uppercase letters and "9" demand input; the lowercase ones, "0" and "#" may stay blank.
    bool Required() const { return QStringLiteral("ANX9DHB").contains(Kind); }
};

std::vector<TMaskPosition> MaskPositions(const QString& mask)
{
    std::vector<TMaskPosition> positions;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        // Case switches take no display character, so they add no position.
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!'))
            continue;
        // An escaped character is one literal position; the index skips past it.
        if (c == QLatin1Char('\\')) {
            ++i;
            positions.push_back({QChar()});
            continue;
        }
        positions.push_back({IsQtMaskChar(c) ? c : QChar()});
    }
    return positions;
}

} // namespace

QString TranslateEditMask(const QString& classicMask)
{
    if (classicMask.isEmpty())
        return {};
    // The second field, for saving literals, is dropped; the third holds the blank character.
    const QStringList fields = classicMask.split(QLatin1Char(';'));
    const QString mask = fields.at(0);
    QString result;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case '!': break; // trimming blanks has no counterpart
        case '0': result += QLatin1Char('9'); break;
        case '9': result += QLatin1Char('0'); break;
        case 'L': result += QLatin1Char('A'); break;
        case 'l': result += QLatin1Char('a'); break;
        case 'A': result += QLatin1Char('N'); break;
        case 'a': result += QLatin1Char('n'); break;
        case 'C': result += QLatin1Char('X'); break;
        case 'c': result += QLatin1Char('x'); break;
        case '#': result += QLatin1Char('#'); break;
        case '<':
            // "<>" switches case conversion off.
            if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
                result += QLatin1Char('!');
                ++i;
            } else {
                result += QLatin1Char('<');
            }
            break;
        case '>': result += QLatin1Char('>'); break;
        case '\\':
            if (i + 1 < mask.size()) {
                const QChar next = mask.at(++i);
                if (IsQtMaskChar(next))
                    result += QLatin1Char('\\');
                result += next;
            }
            break;
        case '_': result += QLatin1Char(' '); break; // a blank in the mask is a literal blank
        default:
            if (IsQtMaskChar(c))
                result += QLatin1Char('\\');
            result += c;
        }
    }
    // Only the third field's first character is kept. For example, "!90:00;1;_" gives "09:99;_".
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        result += QLatin1Char(';') + fields.at(2).at(0);
    return result;
}

bool IsMaskEntryIncomplete(const QString& qtMask, const QString& displayText)
{
    if (qtMask.isEmpty())
        return false;
    const int semicolon = qtMask.lastIndexOf(QLatin1Char(';'));
    // A blank character counts only when the mask ends in ";" plus exactly one character, as
    // TranslateEditMask writes it. Otherwise the blank is a space.
    const bool hasBlank = semicolon >= 0 && semicolon == qtMask.size() - 2;
    const QChar blank = hasBlank ? qtMask.back() : QLatin1Char(' ');
    const std::vector<TMaskPosition> positions = MaskPositions(hasBlank ? qtMask.left(semicolon) : qtMask);

    bool anyTyped = false;
    bool missing = false;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].Kind.isNull())
            continue;
        // Positions past the end of a short display text count as empty.
        const bool empty = int(i) >= displayText.size() || displayText.at(int(i)) == blank;
        anyTyped |= !empty;
        if (empty && (positions[i].Required() || positions[i].Kind == QLatin1Char('#')))
            missing = true;
    }
    // An untouched entry is not incomplete. With "##.##;_", "12.__" gives true, while "__.__"
    // gives false.
    return anyTyped && missing;
}
