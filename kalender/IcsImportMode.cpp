#include "kalender/IcsModes.h"

#include "kalender/CommandLine.h"
#include "kalender/DatabaseSetup.h"
#include "kalender/Settings.h"
#include "kalender/ical/IcalImport.h"
#include "platform/IniFile.h"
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
    auto fail = [&result](const QString& message) {
        result.ExitCode = 1;
        result.Err = message + QLatin1Char('\n');
        return result;
    };
    if (gruppenName.trimmed().isEmpty())
        return fail(QStringLiteral("Bitte eine Gruppe angeben (--group NAME)."));
    QFile file(icsFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2").arg(icsFile, file.errorString()));
    const QByteArray data = file.readAll();
    if (!QFileInfo(databaseFile).isFile())
        return fail(QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.").arg(databaseFile));
    const TKalenderSettings settings = ReadKalenderSettings(TIniFile(iniFileName), QSize(800, 500), TPrinterState());
    try {
        TSQLiteDatabase db(databaseFile);
        // The calendar program may be running: wait for its locks instead of failing at once.
        db.SetBusyTimeout(DatabaseBusyTimeoutMs);
        if (!db.TableExists(QStringLiteral("tab_termine")) || !db.TableExists(QStringLiteral("tab_gruppen")))
            return fail(QStringLiteral("Die Datenbank \"%1\" enthält keine Termintabellen.").arg(databaseFile));
        const TIcsImport imported = ImportIcs(db, data, gruppenName, settings.Region, today);
        if (!imported.Ok)
            return fail(QStringLiteral("Die Datei \"%1\" wurde nicht importiert, nichts wurde geändert.\n%2")
                            .arg(icsFile, imported.Error));
        result.Out = ImportReportText(imported, gruppenName);
    } catch (const ESQLiteException& e) {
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
    const TProductPaths paths = ProductPaths();
    return PrintAgendaResult(ImportIcsFile(paths.DatabaseFile, paths.IniFileName, cmd.BatchValue,
                                           cmd.Value(QStringLiteral("group")), QDate::currentDate()));
}
