/*
 * Runs the iCalendar export as a batch mode. ReadAgendaSource opens the files and calls back with
 * the database, the settings and the checked group ids. The callback chooses the group ids and has
 * ExportIcs build the text; QSaveFile then writes it. Output reports the count and names each
 * appointment that was skipped.
 */
#include "kalender/IcsModes.h"

#include "kalender/CommandLine.h"
#include "kalender/KalenderLoad.h"
#include "kalender/Settings.h"
#include "kalender/ical/IcalExport.h"
#include "platform/DatabaseLocation.h"
#include "platform/UserFolders.h"
#include "store/FormatSettings.h"

#include <QCoreApplication>
#include <QSaveFile>

TAgendaResult ExportIcsFile(const QString& databaseFile, const QString& iniFileName, const QString& icsFile,
                            const QStringList& gruppenNamen, const QDate& today)
{
    TAgendaResult result;
    TIcsExport ics;
    const bool read = ReadAgendaSource(
        databaseFile, iniFileName, result,
        [&](TSQLiteDatabase& db, const TKalenderSettings& settings, const QStringList& checked) {
            // Without --group, the groups checked in the settings are exported.
            QStringList ids = checked;
            if (!gruppenNamen.isEmpty()) {
                ids.clear();
                const std::vector<TGruppeRow> gruppen = QueryGruppen(db);
                // Each name is trimmed and compared case-insensitively with every group. A name
                // matching several groups takes them all; for example, "arbeit" matches both
                // "Arbeit" and "ARBEIT".
                for (const QString& name : gruppenNamen) {
                    bool found = false;
                    for (const TGruppeRow& g : gruppen)
                        if (g.Bezeichnung.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                            ids << g.Gruppe_ID;
                            found = true;
                        }
                    // Every unknown name is reported, not only the first, and then nothing is
                    // exported.
                    if (!found) {
                        result.ExitCode = 1;
                        result.Err += QStringLiteral("Die Gruppe \"%1\" gibt es nicht.\n").arg(name);
                    }
                }
                if (result.ExitCode != 0)
                    return;
            }
            ics = ExportIcs(db, ids, settings.Region, today);
        });
    // Either failure means no file is touched.
    if (!read || result.ExitCode != 0)
        return result;
    QSaveFile file(icsFile);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(ics.Ics) != ics.Ics.size() || !file.commit()) {
        result.ExitCode = 1;
        result.Err = QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2\n").arg(icsFile, file.errorString());
        return result;
    }
    result.Out = QStringLiteral("%1 Termine wurden nach \"%2\" exportiert.\n").arg(ics.Count).arg(icsFile);
    // Skipped appointments are listed on standard output, and the exit code stays 0.
    for (const QString& title : ics.Skipped)
        result.Out += QStringLiteral("Nicht exportiert (tritt nie ein): %1\n").arg(title);
    return result;
}

int RunExportIcs(int argc, char** argv, const TCommandLine& cmd)
{
    // No window, no token: the export only reads the calendar.
    QCoreApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPathsInUse();
    return PrintAgendaResult(ExportIcsFile(paths.DatabaseFile, paths.IniFileName, cmd.BatchValue,
                                           cmd.Values(QStringLiteral("group")), QDate::currentDate()));
}
