#pragma once
// The 24 by 24 pictures of the main window's tool buttons, drawn at run time.
#include <QIcon>
#include <QString>

// Names: gruppe_add, gruppe_edit, gruppe_delete, termin_new, back, now, next, woche, monat, search,
// print, html, config, backup, help, info, close. An unknown name gives an empty picture.
QIcon KalenderToolIcon(const QString& name);
