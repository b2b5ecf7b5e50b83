#include "reminder/NudoraList.h"

#include "reminder/NudoraStart.h"
#include "reminder/ReminderSelection.h"
#include "store/SQLiteTable3.h"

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
    const std::unique_ptr<TSQLiteDatabase> database = OpenNudoraDatabase(paths.DatabaseFile, &error);
    if (!database) {
        err << error << '\n';
        err.flush();
        return 1;
    }
    try {
        for (const TRemData& entry : SelectDueReminders(*database, today, ReadRegion(paths.IniFileName)))
            out << RemDisplayText(entry) << '\n';
    } catch (const ESQLiteException& e) {
        err << QStringLiteral("Die Erinnerungen konnten nicht gelesen werden:\n") << e.Message() << '\n';
        err.flush();
        return 1;
    }
    out.flush();
    return 0;
}
