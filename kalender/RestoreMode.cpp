#include "kalender/RestoreMode.h"

#include "kalender/CommandLine.h"
#include "kalender/Startup.h"
#include "platform/DatabaseLocation.h"
#include "platform/Datensicherung.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int RunRestore(int argc, char** argv, const TCommandLine& cmd)
{
    QCoreApplication app(argc, argv);
    InstallStderrMessageHandler();
    const QString title = QString::fromUtf8(KalenderTitle);
    // The database the calendar program would open, and its token: a program running on it would
    // go on writing to the replaced file.
    const TProductPaths paths = ProductPathsInUse();
    const TSingleInstance instance(title, paths.DatabaseFile);
    if (!instance.Acquired()) {
        // Unlike the start, a lock that cannot be checked is no leave to go on: a running program
        // would lose everything it writes after the file was replaced.
        if (instance.Failed())
            ShowError(QStringLiteral("Es konnte nicht geprüft werden, ob %1 bereits läuft!\n"
                                     "Die Daten wurden nicht wiederhergestellt.").arg(title));
        else
            ShowMessage(title + QStringLiteral(" wurde bereits gestartet!"));
        return 1;
    }

    // A new computer has no data folder yet; the restore is how it gets its data.
    if (!ForceDirectories(paths.DataPath)) {
        ShowError(QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!"));
        return 1;
    }
    const QString folder = cmd.BatchValue.trimmed().isEmpty() ? cmd.BatchValue
                                                               : QFileInfo(cmd.BatchValue).absoluteFilePath();
    std::unique_ptr<TSQLiteDatabase> noConnection;
    if (!RestoreData(noConnection, paths.DataPath, folder))
        return 1;
    const QByteArray restored = (QDir::cleanPath(paths.DatabaseFile) + QLatin1Char('\n')).toUtf8();
    std::fwrite(restored.constData(), 1, size_t(restored.size()), stdout);
    std::fflush(stdout);
    return 0;
}
