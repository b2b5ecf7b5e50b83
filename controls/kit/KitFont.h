#pragma once
#include <QApplication>
#include <QFont>
#include <QString>

// "Arial" resolves through fontconfig to a metric-compatible face (Liberation Sans), so text
// widths measured at run time match what the layouts were drawn for.
inline QFont KitFont(int pointSize = 10, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The face that stands in for a font name of the kit's colour sets: "Tahoma" and "MS Sans Serif"
// are not installed here and fontconfig's own guess differs between machines, so both become
// Liberation Sans; every other name is kept.
inline QString KitFontFamily(const QString& name)
{
    if (name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

inline QFont KitNamedFont(const QString& name, int pointSize, bool bold = false)
{
    QFont font(KitFontFamily(name));
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    font.setBold(bold);
    return font;
}

// "The system menu font": the font Qt gives its menus.
inline QFont KitMenuFont()
{
    return QApplication::font("QMenu");
}
