/*
 * Runs the command-line list: it checks the two folders, opens the database and checks that it
 * holds the calendar tables. It then prints each due reminder on its own line. Each failure writes
 * one German message to `err` and returns 1. An empty result is still success.
 */
#include "reminder/NudoraList.h"

#include "reminder/NudoraStart.h"
#include "reminder/ReminderSelection.h"
#include "store/PrintableText.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QTextStream>

int RunNudoraList(const TProductPaths& paths, const QDate& today, QTextStream& out, QTextStream& err)
{
    const QString missing = MissingFolderMessage(paths);
    if (!missing.isEmpty()) {
        err << missing << '\n';
        err.flush();
        return 1;
    }
    QString error;
    // The file is never created here; a missing file is reported through `error`.
    const std::unique_ptr<TSQLiteDatabase> database = OpenNudoraDatabase(paths.DatabaseFile, &error);
    if (!database) {
        err << error << '\n';
        err.flush();
        return 1;
    }
    try {
        // This check sits inside the try block because it goes through the database layer.
        if (!IsKalenderDatabase(*database)) {
            err << NotAKalenderDatabaseMessage(paths.DatabaseFile) << '\n';
            err.flush();
            return 1;
        }
        for (const TRemData& entry : SelectDueReminders(*database, today, ReadRegion(paths.IniFileName)))
            out << PrintableLine(RemDisplayText(entry)) << '\n';
    } catch (const ESQLiteException& e) {
        // A busy error means another program held the database's lock past the time-out; any other
        // error shows the engine's message.
        err << (IsDatabaseBusy(e) ? DatabaseInUseMessage(paths.DatabaseFile)
                                  : QStringLiteral("Die Erinnerungen konnten nicht gelesen werden:\n") + e.Message())
            << '\n';
        err.flush();
        return 1;
    }
    // The flush has to come before the status check, or a write error still in the buffer would go
    // unseen.
    out.flush();
    // A full disk or a closed pipe: the list did not arrive, and the exit code must say so.
    if (out.status() != QTextStream::Ok) {
        err << QStringLiteral("Die Liste konnte nicht vollständig ausgegeben werden.") << '\n';
        err.flush();
        return 1;
    }
    return 0;
}
