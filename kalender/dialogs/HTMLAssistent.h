#pragma once
// The rules of the web page dialog apart from its window, so "Dizavove --export-html" and
// "--upload" check and do exactly what the dialog does.
#include "controls/calendar/KalenderHTMLSeite.h"

#include <QString>
#include <QStringList>

// "Folgende Angaben fehlen oder sind unvollständig:", two line feeds, then each line ended by CR LF.
QString MissingInputText(const QStringList& missing);

// The missing entries of the "Erstellen" tab, in the dialog's order; every text is trimmed first.
QStringList CreateInputMissing(const QString& title, const QString& subTitle, const QString& fileName);
// The missing entries of the "Hochladen" tab.
QStringList UploadInputMissing(const QString& server, const QString& user, const QString& password);

// The name chosen in the save dialog with the page extension: unless its extension is one of
// ".htm", ".html", ".h", ".ht" (any case), ".html" is appended. "plan" gives "plan.html",
// "plan.HTM" stays, "plan.txt" gives "plan.txt.html".
QString HTMLFileName(const QString& chosen);

// "Die Datei "kalender.html" existiert bereits! Überschreiben?"
QString OverwriteQuestion(const QString& fileName);

// Writes the page with the program's footer: a temporary file beside the target is renamed over
// it, so a failure leaves an existing page as it was. The empty text on success, else the German
// message.
[[nodiscard]] QString WriteHTMLSeite(const QString& fileName, const TermKal::THTMLSeiteDaten& daten,
                                     const QString& title, const QString& subTitle);
