#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct TCommandLine;

// An option that a mode takes besides its own (--date of --agenda).
struct TModeOption {
    enum class TKind {
        Flag,    // --week
        Text,    // --server HOST
        Date,    // --date JJJJ-MM-TT, checked while parsing
        TextList // --group NAME, may be given several times
    };
    QString Name;      // without the dashes: "date"
    TKind Kind = TKind::Flag;
    QString ValueName; // shown in the usage: "JJJJ-MM-TT"
    bool Required = false;
};

// One mode that runs without the main window: "--agenda", "--backup ORDNER", ... Each mode's runner
// lives in its own file; the table in CommandModes.cpp names them all, so parsing, --help and the
// start share one list.
struct TCommandMode {
    QString Name;      // "agenda" for --agenda
    QString ValueName; // set when the mode's own option takes a value: "ORDNER" for --backup ORDNER
    std::vector<TModeOption> Options;
    QString Usage; // the mode's lines of --help, each ended by '\n', indented by two blanks
    std::function<int(int argc, char** argv, const TCommandLine& cmd)> Run;
    TModeOption::TKind ValueKind = TModeOption::TKind::Text; // Date: the value is checked as JJJJ-MM-TT
};

// Every mode without a window, in the order --help lists them.
const std::vector<TCommandMode>& CommandModes();

// What the command line of Dizavove asks for.
struct TCommandLine {
    enum class TMode { Run, Help, Version, Batch, Invalid };
    TMode Mode = TMode::Run;
    // Set: run without any window or box, token or settings written; save the main window as PNG, end.
    QString ScreenshotFile;
    const TCommandMode* Batch = nullptr; // Batch: the chosen mode
    QString BatchValue;                  // Batch: the value of the mode's own option, if it takes one
    QString Error;                       // German text for Invalid
    bool NonInteractive() const { return !ScreenshotFile.isEmpty(); }

    bool IsBatch(const QString& name) const { return Mode == TMode::Batch && Batch && Batch->Name == name; }
    bool Has(const QString& option) const; // a flag or a value was given
    QString Value(const QString& option) const; // the last value given; empty when none
    QStringList Values(const QString& option) const; // every value, in order
    QDate Date(const QString& option) const; // a Date option; invalid when not given

    QList<QPair<QString, QString>> Given; // the mode's options as given: name and value ("" for a flag)
};

// "yyyy-mm-dd" as a date; invalid for any other form or a day that does not exist.
QDate ParseAgendaDate(const QString& text);

// Arguments without the program name. `modes` is the table to parse against (tests pass their own).
TCommandLine ParseCommandLine(const QStringList& arguments, const std::vector<TCommandMode>& modes);
TCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();
QString VersionText();
