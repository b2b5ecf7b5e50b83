/*
 * Carries out the main window's iCalendar commands. Export asks for a file, reads the given
 * groups' appointments under a wait cursor and writes them through QSaveFile. Import lets its
 * dialog choose the file and the group, reads the whole file and runs ImportIcs. It then reports
 * back whether the window must reload and whether a group was added. Every failure is shown in a
 * message box and ends the command.
 */
#include "kalender/IcsCommands.h"

#include "kalender/Settings.h"
#include "kalender/dialogs/Unit_DLG_IcsImport.h"
#include "kalender/ical/IcalExport.h"
#include "kalender/ical/IcalImport.h"
#include "platform/WaitCursor.h"
#include "store/MessageDlg.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

void IcsExportCommand(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings,
                      const QStringList& gruppenIDs)
{
    // Suggests Termine.ics in the home folder; an empty result means the user cancelled.
    const QString file = QFileDialog::getSaveFileName(parent, QStringLiteral("Termine exportieren"),
                                                      QDir::home().filePath(QStringLiteral("Termine.ics")),
                                                      QStringLiteral("iCalendar-Dateien (*.ics);;Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    TIcsExport ics;
    try {
        // The wait cursor lives only inside the try block, so it is gone before any message box
        // appears.
        TWaitCursor wait;
        ics = ExportIcs(db, gruppenIDs, settings.Region, QDate::currentDate());
    } catch (const ESQLiteException& e) {
        ShowError(QStringLiteral("Die Termine konnten nicht gelesen werden:\n\n%1").arg(e.Message()));
        return;
    }
    QSaveFile out(file);
    // QSaveFile replaces the target only on commit. A failed open, a short write (fewer bytes than
    // ics.Ics holds) or a failed commit leaves an existing file unchanged.
    if (!out.open(QIODevice::WriteOnly) || out.write(ics.Ics) != ics.Ics.size() || !out.commit()) {
        ShowError(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(file, out.errorString()));
        return;
    }
    ShowInfo(QStringLiteral("%1 Termine wurden nach \"%2\" exportiert.").arg(ics.Count).arg(file));
}

TIcsImportOutcome IcsImportCommand(QWidget* parent, TSQLiteDatabase& db, const TKalenderSettings& settings)
{
    // This default outcome (nothing changed) is what every cancel and failure returns.
    TIcsImportOutcome outcome;
    TDLG_IcsImport dialog(parent, db, settings);
    if (dialog.exec() != QDialog::Accepted)
        return outcome;
    QFile file(dialog.FileName());
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2").arg(file.fileName(), file.errorString()));
        return outcome;
    }
    const QByteArray data = file.readAll();
    TIcsImport result;
    try {
        TWaitCursor wait;
        result = ImportIcs(db, data, dialog.GruppenName(), settings.Region, QDate::currentDate());
    } catch (const ESQLiteException& e) {
        // A database still locked after the busy timeout gets the in-use message; any other SQLite
        // error shows its own text.
        ShowError(IsDatabaseBusy(e) ? DatabaseInUseMessage(db.FileName())
                                    : QStringLiteral("Der Import ist fehlgeschlagen, nichts wurde geändert:\n\n%1").arg(e.Message()));
        return outcome;
    }
    if (!result.Ok) {
        ShowError(QStringLiteral("Die Datei \"%1\" wurde nicht importiert, nichts wurde geändert.\n\n%2")
                      .arg(file.fileName(), result.Error));
        return outcome;
    }
    ShowInfo(ImportReportText(result, dialog.GruppenName()));
    // Adding a new group counts as a change even when no appointment came in, since the list must
    // show the group.
    outcome.Changed = result.Termine > 0 || result.NewGruppe;
    outcome.NewGruppe = result.NewGruppe;
    return outcome;
}
