#pragma once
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

// "the system menu font": the font Qt gives its menus.
QFont KitMenuFont();

// The face that stands in for a font name of the classic forms: "Tahoma" and "MS Sans Serif" are
// not installed here and fontconfig's own guess differs between machines, so both become the
// installed Liberation Sans; every other name is kept.
inline QString KitFontFamily(const QString& name)
{
    if (name.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

// A font given by name and size, the name resolved as above.
inline QFont KitNamedFont(const QString& name, int pointSize, bool bold = false)
{
    QFont font(KitFontFamily(name));
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    font.setBold(bold);
    return font;
}

// "Tahoma" and "MS Sans Serif" of the classic forms.
inline QFont KitClassicSansFont(int pointSize = 8, bool bold = false)
{
    return KitNamedFont(QStringLiteral("Tahoma"), pointSize, bold);
}
