#pragma once
#include <QString>
#include <QStringList>

// What the command line of Dizavove asks for.
struct TCommandLine {
    enum class TMode { Run, Help, Version, Invalid };
    TMode Mode = TMode::Run;
    QString ScreenshotFile; // set: run without any window or box, save the main window as PNG, end
    QString Error;          // German text for Invalid
    bool NonInteractive() const { return !ScreenshotFile.isEmpty(); }
};

// Arguments without the program name.
TCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
QString VersionText();
