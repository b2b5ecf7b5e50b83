#pragma once
// Texts of the day appointments list, shared by its dialog and "Dizavove --day".
#include <QDate>
#include <QString>

// "Termine am Montag, dem 06. Mai 2024", with the names of the program's date settings.
QString TermineAmTitle(const QDate& datum);
