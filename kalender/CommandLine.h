#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// What the command line of Dizavove asks for.
struct TCommandLine {
    enum class TMode { Run, Help, Version, Agenda, Invalid };
    TMode Mode = TMode::Run;
    QString ScreenshotFile; // set: run without any window or box, save the main window as PNG, end
    QDate AgendaDate;       // Agenda: the date whose period is printed; invalid = today
    bool AgendaWeek = false; // Agenda: the week instead of the month
    QString Error;          // German text for Invalid
    bool NonInteractive() const { return !ScreenshotFile.isEmpty(); }
};

// "yyyy-mm-dd" as a date; invalid for any other form or a day that does not exist.
QDate ParseAgendaDate(const QString& text);

// Arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
QString VersionText();
