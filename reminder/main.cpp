// Nudora: looks once for due reminders and shows them with an alarm, or ends silently.
#include "controls/kit/ZelvoHintManager.h"
#include "platform/DatabaseLocation.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/Sound.h"
#include "reminder/DLG_Nudora.h"
#include "platform/OneShotMemory.h"
#include "reminder/NudoraList.h"
#include "reminder/NudoraOptions.h"
#include "reminder/NudoraStart.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QTextStream>
#include <cstdio>

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Text mode prints the due reminders to stdout and problems to stderr without opening any window,
// so sound is switched off first.
int RunList(int argc, char** argv)
{
    KeepFreedMemoryForThisRun();
    QCoreApplication app(argc, argv); // no display needed
    SetSoundEnabled(false);
    InstallStderrMessageHandler();
    SetFormatSettings();
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both streams write UTF-8 whatever the locale, so the German texts come out as they are
    // stored.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    return RunNudoraList(ProductPathsInUse(), QDate::currentDate(), out, err);
}

int RunWindow(int argc, char** argv, const TNudoraOptions& options)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nudora"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(NudoraTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nudora/nudora-icon-64.png")));
    InstallWidgetMessageHandler();
    InstallZelvoHintWindow();

    const TProductPaths paths = ProductPathsInUse();
    TSingleInstance instance(QString::fromUtf8(NudoraTitle), paths.DatabaseFile);
    // If EndForToken gives an exit code, this run ends with it before anything is read or shown.
    if (const std::optional<int> exitCode = EndForToken(instance))
        return *exitCode;

    SetFormatSettings();
    const QString missing = MissingFolderMessage(paths);
    if (!missing.isEmpty()) {
        // Started automatically, a missing folder ends quietly with success; started by hand, the
        // user is told why and the exit code is 1.
        if (options.Autostart)
            return 0;
        ShowError(missing);
        return 1;
    }

    QString error;
    bool tellUser = false;
    // On failure the pointer is null, error holds the reason and tellUser says whether a box
    // should show it.
    const std::unique_ptr<TSQLiteDatabase> database = OpenNudoraDatabase(paths.DatabaseFile, &error, &tellUser);
    if (!database) {
        if (tellUser) {
            // Locked by another program: the same box as for a query that failed.
            ShowError(QStringLiteral("Die Erinnerungen konnten nicht gelesen werden.\n\n") + error);
            return 1;
        }
        // Ends without a box, as it always did; the reason still reaches a terminal.
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    const int region = ReadRegion(paths.IniFileName);

    TDLG_Nudora window(database.get());
    try {
        // A false result ends with exit code 0 before the alarm plays or the window appears.
        if (!window.LoadReminders(QDate::currentDate(), region))
            return 0;
    } catch (const ESQLiteException& e) {
        // Even after waiting for the lock the reminders could not be read: say so rather than
        // let the user believe nothing is due.
        ShowError(QStringLiteral("Die Erinnerungen konnten nicht gelesen werden.\n\n") + e.Message());
        return 1;
    }
    // The alarm plays only once there are reminders to show, just before the window comes up.
    PlaySoundFile(QStringLiteral(":/nudora/nudora-alarm.wav"));
    window.CenterOnScreen();
    window.show();
    window.raise();
    window.activateWindow();
    // The event loop runs until the application quits; its result becomes the exit code.
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Parsing needs only argv, so help, version and usage errors are answered before any Qt
    // application object exists.
    const TNudoraOptions options = ParseNudoraOptions(ArgumentsOf(argc, argv));
    switch (options.Mode) {
    case TNudoraOptions::TMode::Help:
        std::fputs(NudoraHelpText().toUtf8().constData(), stdout);
        return 0;
    case TNudoraOptions::TMode::Version:
        std::fputs((NudoraVersionText() + QLatin1Char('\n')).toUtf8().constData(), stdout);
        return 0;
    case TNudoraOptions::TMode::Error:
        std::fputs((options.Error + QLatin1Char('\n')).toUtf8().constData(), stderr);
        // Exit code 2 marks a wrong command line, apart from 1 for failures while running.
        return 2;
    case TNudoraOptions::TMode::List:
        return RunList(argc, argv);
    case TNudoraOptions::TMode::Window:
        break;
    }
    // Window mode leaves the switch and reaches this line; the other modes have already returned.
    return RunWindow(argc, argv, options);
}
