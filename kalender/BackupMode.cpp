/*
 * Runs the backup without a window: it copies the data folder of the paths in use into a folder
 * from the command line and prints the written file's cleaned path. A failure returns 1.
 */
#include "kalender/BackupMode.h"

#include "kalender/CommandLine.h"
#include "platform/DatabaseLocation.h"
#include "platform/Datensicherung.h"
#include "platform/MessageBox.h"
#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int RunBackup(int argc, char** argv, const TCommandLine& cmd)
{
    QCoreApplication app(argc, argv);
    InstallStderrMessageHandler();
    // An empty or blank value is passed on unchanged; any other value is made absolute against the
    // working folder.
    const QString folder = cmd.BatchValue.trimmed().isEmpty() ? cmd.BatchValue
                                                               : QFileInfo(cmd.BatchValue).absoluteFilePath();
    if (!BackupData(ProductPathsInUse().DataPath, folder))
        return 1;
    const QByteArray written = (QDir::cleanPath(BackupFileIn(folder)) + QLatin1Char('\n')).toUtf8();
    std::fwrite(written.constData(), 1, size_t(written.size()), stdout);
    std::fflush(stdout);
    return 0;
}
