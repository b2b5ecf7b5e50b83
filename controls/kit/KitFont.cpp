/*
 * Returns the font Qt's per-class font table gives to QMenu widgets.
 */
#include "controls/kit/KitFont.h"

#include <QApplication>

QFont KitMenuFont()
{
    return QApplication::font("QMenu");
}
