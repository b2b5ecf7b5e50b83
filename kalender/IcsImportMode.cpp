/*
 * Imports an iCalendar file into a named group as a batch mode. The checks run in an order that
 * leaves the database for last: the group name, the readable file, the database's place and
 * existence, and the settings. Only after these is the database opened, confirmed to be a
 * calendar, and handed to ImportIcs. Every refusal goes through fail, which sets exit code 1 and
 * one message line.
 */
#include "kalender/IcsModes.h"

#include "kalender/CommandLine.h"
#include "kalender/DatabaseSetup.h"
#include "kalender/Settings.h"
#include "kalender/ical/IcalImport.h"
#include "platform/IniFile.h"
#include "platform/PrivateFiles.h"
#include "store/Schema.h"
#include "platform/DatabaseLocation.h"
#include "platform/UserFolders.h"
#include "store/FormatSettings.h"
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

TAgendaResult ImportIcsFile(const QString& databaseFile, const QString& iniFileName, const QString& icsFile,
                            const QString& gruppenName, const QDate& today)
{
    TAgendaResult result;
    // Returns a copy of result, so each check can end with a single return statement.
    auto fail = [&result](const QString& message) {
        result.ExitCode = 1;
        result.Err = message + QLatin1Char('\n');
        return result;
    };
    // A name made only of blanks counts as no name.
    if (gruppenName.trimmed().isEmpty())
        return fail(QStringLiteral("Bitte eine Gruppe angeben (--group NAME)."));
    QFile file(icsFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2").arg(icsFile, file.errorString()));
    // The whole file is read before the database is looked at.
    const QByteArray data = file.readAll();
    const QString problem = DatabasePlaceProblem(databaseFile);
    if (!problem.isEmpty())
        return fail(problem);
    // A missing database is reported here instead of being opened.
    if (!QFileInfo(databaseFile).isFile())
        return fail(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(databaseFile));
    // Only settings.Region is used, for the import.
    const TKalenderSettings settings = ReadKalenderSettings(TIniFile(iniFileName), QSize(800, 500));
    try {
        TSQLiteDatabase db(databaseFile);
        // The calendar program may be running: wait for its locks instead of failing at once.
        db.SetBusyTimeout(DatabaseBusyTimeoutMs);
        // A file that is not a calendar database is refused before anything is imported.
        if (!IsKalenderDatabase(db))
            return fail(NotAKalenderDatabaseMessage(databaseFile));
        const TIcsImport imported = ImportIcs(db, data, gruppenName, settings.Region, today);
        if (!imported.Ok)
            return fail(QStringLiteral("Die Datei \"%1\" wurde nicht importiert, nichts wurde geändert.\n%2")
                            .arg(icsFile, imported.Error));
        // Only success fills Out; ExitCode stays 0.
        result.Out = ImportReportText(imported, gruppenName);
    } catch (const ESQLiteException& e) {
        // Busy means the lock was still held after DatabaseBusyTimeoutMs.
        if (IsDatabaseBusy(e))
            return fail(DatabaseInUseMessage(databaseFile) + QStringLiteral(" Nichts wurde geändert."));
        return fail(QStringLiteral("Der Import in \"%1\" ist fehlgeschlagen, nichts wurde geändert:\n%2")
                        .arg(databaseFile, e.Message()));
    }
    return result;
}

int RunImportIcs(int argc, char** argv, const TCommandLine& cmd)
{
    // No window and no token: the one transaction keeps a running calendar program safe.
    QCoreApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPathsInUse();
    return PrintAgendaResult(ImportIcsFile(paths.DatabaseFile, paths.IniFileName, cmd.BatchValue,
                                           cmd.Value(QStringLiteral("group")), QDate::currentDate()));
}
