#pragma once
#include <QFont>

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

// "Tahoma" and "MS Sans Serif" of the classic forms: the installed Liberation Sans, which
// fontconfig also gives for Arial.
inline QFont KitClassicSansFont(int pointSize = 8, bool bold = false)
{
    return KitFont(pointSize, bold);
}
