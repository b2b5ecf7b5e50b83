/*
 * Runs the web page dialog's two actions from the command line. ExportHTML loads the period that
 * the main window would show, checks title, sub-title and file name with the dialog's own check,
 * then writes the page. UploadHTML checks the access data and the file, then sends the file by
 * FTP. Both fill a TAgendaResult (Out, Err, ExitCode), which PrintAgendaResult turns into the
 * process outcome. The Run functions only translate the command line into these calls.
 */
#include "kalender/HTMLCommands.h"

#include "kalender/CommandLine.h"
#include "kalender/KalenderLoad.h"
#include "kalender/dialogs/HTMLAssistent.h"
#include "platform/UserFolders.h"
#include "store/FormatSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

TAgendaResult ExportHTML(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                         TermKal::TKalenderMode mode, const QString& fileName)
{
    TAgendaResult result;
    TAgendaPeriod period;
    // On failure LoadAgendaPeriod has already filled result with the exit code and message.
    if (!LoadAgendaPeriod(databaseFile, iniFileName, datum, mode, result, period))
        return result;

    const QString title = period.HTMLTitle.trimmed();
    const QString subTitle = TermKal::KalenderTitle(datum, mode);
    const QStringList missing = CreateInputMissing(title, subTitle, fileName);
    if (!missing.isEmpty()) {
        result.ExitCode = 1;
        // The missing-input text uses "\r\n" line ends; they become "\n" for the terminal.
        result.Err = MissingInputText(missing).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return result;
    }
    const TermKal::THTMLSeiteDaten daten =
        TermKal::HTMLSeiteDaten(period.Range, period.Entries, period.SmallFont, period.Region);
    // The name is made absolute here, so a relative name resolves against the current directory.
    const QString error = WriteHTMLSeite(QFileInfo(fileName).absoluteFilePath(), daten, title, subTitle);
    if (!error.isEmpty()) {
        result.ExitCode = 1;
        result.Err = error + QLatin1Char('\n');
        return result;
    }
    // Like the window: the page holds what was read up to the faulty row, and the row is named.
    if (!period.FaultyID.isEmpty())
        result.Err = FaultyTerminMessage + QStringLiteral(" (Termin %1)\n").arg(period.FaultyID);
    return result;
}

TAgendaResult UploadHTML(const QString& fileName, const TFtpZugang& zugang, const TFtpTimeouts& timeouts)
{
    TAgendaResult result;
    // Starts as a failure, so every early return exits with 1; only a completed upload sets 0.
    result.ExitCode = 1;
    const QStringList missing = UploadInputMissing(zugang.Server, zugang.Benutzer, zugang.Passwort);
    if (!missing.isEmpty()) {
        result.Err = MissingInputText(missing).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return result;
    }
    if (!QFileInfo(fileName).isFile()) {
        result.Err = QStringLiteral("Die Datei wurde nicht gefunden!\n");
        return result;
    }
    const TFtpResult upload = FtpUploadFile(fileName, zugang, timeouts);
    // The message names the file without its folder. "\r\n" line ends become "\n", and one line
    // end is appended.
    const QString message =
        FtpResultMessage(upload, QFileInfo(fileName).fileName()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        + QLatin1Char('\n');
    if (upload.Status == TFtpStatus::Hochgeladen) {
        result.ExitCode = 0;
        result.Out = message;
    } else {
        result.Err = message;
    }
    return result;
}

QString ReadPasswordLine(FILE* stream)
{
    QByteArray line;
    // One line; a password longer than this is no password anyone types.
    for (int c = std::fgetc(stream); c != EOF && c != '\n' && line.size() < 4096; c = std::fgetc(stream))
        line.append(char(c));
    // Drops the '\r' of a "\r\n" line end, so it does not become part of the password.
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

int RunExportHTML(int argc, char** argv, const TCommandLine& cmd)
{
    // No window, no token, no folder created: only the page file is written.
    QCoreApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPaths();
    // With no --date (an invalid QDate), today is used. --week picks the week view; otherwise the
    // month is shown.
    const QDate given = cmd.Date(QStringLiteral("date"));
    return PrintAgendaResult(ExportHTML(paths.DatabaseFile, paths.IniFileName,
                                        given.isValid() ? given : QDate::currentDate(),
                                        cmd.Has(QStringLiteral("week")) ? TermKal::kmWoche : TermKal::kmMonat,
                                        cmd.BatchValue));
}

int RunUpload(int argc, char** argv, const TCommandLine& cmd)
{
    QCoreApplication app(argc, argv);
    // Only standard input: arguments and the environment are visible to other users.
    if (!cmd.Has(QStringLiteral("password-stdin"))) {
        TAgendaResult result;
        result.ExitCode = 1;
        result.Err = QStringLiteral("--upload braucht --password-stdin: das Passwort wird nur über die "
                                    "Standardeingabe angenommen.\n");
        return PrintAgendaResult(result);
    }
    TFtpZugang zugang;
    zugang.Server = cmd.Value(QStringLiteral("server"));
    // Without --port, the standard FTP port 21 is used. A missing --server or --user gives an
    // empty value, which UploadHTML's input check reports.
    zugang.Port = cmd.Has(QStringLiteral("port")) ? cmd.Value(QStringLiteral("port")) : QStringLiteral("21");
    zugang.Benutzer = cmd.Value(QStringLiteral("user"));
    // Blocks until a line or end of input arrives on standard input.
    zugang.Passwort = ReadPasswordLine(stdin);
    // No timeouts are passed, so the default TFtpTimeouts apply.
    return PrintAgendaResult(UploadHTML(cmd.BatchValue, zugang));
}
