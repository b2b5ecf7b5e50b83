#pragma once
// What the calendar program's dialogs share in their look: the window colour, the navy titles,
// the fixed client size and the Arial face.
#include "controls/kit/ColorConv.h"
#include "controls/kit/KitFont.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

inline constexpr TColor DialogColor = 0xF5E9DF;
inline constexpr TColor TitleColor = 0x800000; // navy

// A fixed dialog border: the client area cannot be resized.
inline void SetDialogClientSize(QWidget* dialog, int width, int height)
{
    dialog->setFixedSize(width, height);
    dialog->setFont(KitFont(10));
}

inline void SetDialogColor(QWidget* widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void SetLabelColor(QLabel* label, TColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
}
