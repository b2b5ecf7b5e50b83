#include "kalender/Startup.h"

#include "controls/kit/ZelvoHintManager.h"
#include "kalender/Agenda.h"
#include "kalender/CommandLine.h"
#include "kalender/DatabaseSetup.h"
#include "kalender/Unit_Kalender.h"
#include "kalender/Unit_Var.h"
#include "platform/OneShotMemory.h"
#include "platform/DatabaseLocation.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/Sound.h"
#include "platform/UserFolders.h"
#include "platform/TerminationSignals.h"
#include "store/FormatSettings.h"
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>
#include <exception>

namespace {
const QString Title = QString::fromUtf8(KalenderTitle);

void Print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

class TDizavoveApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        return DeliverShowingErrors([&] { return QApplication::notify(receiver, event); });
    }
};

// False after telling the user why this copy must not run.
bool CheckToken(const TSingleInstance& instance)
{
    if (instance.Failed()) {
        ShowError(instance.FailureMessage());
        return false;
    }
    if (!instance.Acquired()) {
        ShowMessage(Title + QStringLiteral(" wurde bereits gestartet!"));
        return false;
    }
    return true;
}

bool SaveScreenshot(TForm_Kalender& form, const QString& fileName)
{
    // Let the layouts settle before the window is grabbed.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    if (form.grab().save(fileName, "PNG"))
        return true;
    ShowError(QStringLiteral("Das Bildschirmfoto konnte nicht gespeichert werden!\n\nDatei: %1").arg(fileName));
    return false;
}
} // namespace

bool DeliverShowingErrors(const std::function<bool()>& deliver)
{
    QString text;
    try {
        return deliver();
    } catch (const ESQLiteException& e) {
        text = e.Message();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Unbekannter Fehler");
    }
    ShowError(text);
    return false;
}

int RunAgenda(int argc, char** argv, const TCommandLine& cmd)
{
    // No window, no token, no folder or file created: the agenda only reads.
    QCoreApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPathsInUse();
    const QDate given = cmd.Date(QStringLiteral("date"));
    const QDate datum = given.isValid() ? given : QDate::currentDate();
    const TAgendaResult result = BuildAgenda(paths.DatabaseFile, paths.IniFileName, datum,
                                             cmd.Has(QStringLiteral("week")) ? TermKal::kmWoche : TermKal::kmMonat);
    return PrintAgendaResult(result);
}

void FollowMovedDatabase(TProductPaths& paths)
{
    // Keep using the last run's database unless the user asks for a new calendar.
    const QString moved = MovedAwayDatabaseFile(paths);
    if (!moved.isEmpty()
        && MessageDlgSound(MovedDatabaseQuestion(moved, paths.DatabaseFile), TMsgDlgType::mtConfirmation, msQuestion,
                           mbYes | mbNo) != mrYes)
        paths = WithDatabaseFile(paths, moved);
}

bool FollowMovedDatabase(TProductPaths& paths, std::unique_ptr<TSingleInstance>& movedInstance)
{
    const QString usual = paths.DatabaseFile;
    FollowMovedDatabase(paths);
    if (paths.DatabaseFile == usual)
        return true;
    // The remembered database is guarded by its own token as well.
    movedInstance = std::make_unique<TSingleInstance>(Title, paths.DatabaseFile);
    return CheckToken(*movedInstance);
}

bool PrepareStart(const QString& programFile)
{
    return PrepareStart(programFile, ProductPaths());
}

bool PrepareStart(const QString& programFile, const TProductPaths& paths)
{
    SetFormatSettings();

    ProgramPath = IncludeTrailingPathDelimiter(QFileInfo(programFile).absolutePath());

    ConfigPath = paths.ConfigPath;
    if (!ForceDirectories(ConfigPath)) {
        ShowError(QStringLiteral("Verzeichnis für die Einstellungen konnte nicht angelegt werden!"));
        return false;
    }
    DataPath = paths.DataPath;
    if (!ForceDirectories(DataPath)) {
        ShowError(QStringLiteral("Verzeichnis für die Programmdaten konnte nicht angelegt werden!"));
        return false;
    }

    DatabaseFile = paths.DatabaseFile;
    if (!OpenAndSetUpDatabase(DatabaseFile))
        return false;

    IniFileName = paths.IniFileName;
    return true;
}

int RunDizavove(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine cmd = ParseCommandLine(arguments);
    switch (cmd.Mode) {
    case TCommandLine::TMode::Help:
        Print(stdout, UsageText());
        return 0;
    case TCommandLine::TMode::Version:
        Print(stdout, VersionText());
        return 0;
    case TCommandLine::TMode::Invalid:
        Print(stderr, cmd.Error + QStringLiteral("\n\n") + UsageText());
        return 2;
    case TCommandLine::TMode::Batch:
        KeepFreedMemoryForThisRun();
        return cmd.Batch->Run(argc, argv, cmd);
    case TCommandLine::TMode::Run:
        break;
    }

    if (cmd.NonInteractive()) {
        SetSoundEnabled(false);
        // Without a display the picture is still made, on Qt's offscreen platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
            && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    TDizavoveApplication app(argc, argv);
    // The display name is left unset: the desktop would append it to every window caption.
    QApplication::setApplicationName(QStringLiteral("Dizavove"));
    if (cmd.NonInteractive())
        InstallStderrMessageHandler();
    else
        InstallWidgetMessageHandler();
    // Every tool tip of the program shows in the kit's hint window.
    InstallZelvoHintWindow();

    // A logout or Ctrl+C ends the run like the close box: the settings are still written. Leaving
    // every event loop also ends a modal dialog or message box that is open at that moment.
    TTerminationSignals termination;
    QObject::connect(&termination, &TTerminationSignals::TerminationRequested, &app,
                     [] { QCoreApplication::exit(0); });

    // Before any window: one copy at a time per database. Without a trustworthy lock file the
    // program does not start: the guard must not be off without the user knowing. The picture of
    // the window takes no token: it writes no settings and may be made beside the open program.
    TProductPaths paths = ProductPaths();
    std::unique_ptr<TSingleInstance> instance;
    std::unique_ptr<TSingleInstance> movedInstance;
    if (cmd.NonInteractive()) {
        FollowMovedDatabase(paths);
    } else {
        instance = std::make_unique<TSingleInstance>(Title, paths.DatabaseFile);
        if (!CheckToken(*instance) || !FollowMovedDatabase(paths, movedInstance))
            return 1;
    }

    if (!PrepareStart(QApplication::applicationFilePath(), paths))
        return 1;

    int exitCode = 0;
    {
        TForm_Kalender form;
        if (cmd.NonInteractive())
            form.KeepSettingsFile();
        form.FormCreate();
        form.ShowForm();
        if (cmd.NonInteractive()) {
            // A picture of a calendar that failed to load is no picture of the calendar.
            const bool shot = SaveScreenshot(form, cmd.ScreenshotFile) && !form.LoadFailed();
            form.close();
            exitCode = shot ? 0 : 1;
        } else if (!termination.Requested()) {
            exitCode = app.exec();
        }
        // Settings that could not be saved have been reported; the exit code says so too.
        if (!form.FormDestroy())
            exitCode = 1;
    }
    SQLiteDB.reset();
    return exitCode;
}
