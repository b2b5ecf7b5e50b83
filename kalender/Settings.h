#pragma once
// The settings file Dizavove.ini: what it holds, its defaults, and how it is read and written.
// The main window owns one TKalenderSettings (TForm_Kalender::Settings()), applies it in LoadSettings
// and writes it in SaveSettings; dialogs take it by reference. These plain functions carry the rules
// so they can be checked without a window.
#include <QRect>
#include <QSize>
#include <QString>

#include <utility>

class TIniFile;

struct TKalenderSettings {
    bool Maximized = false;
    int Left = 0;
    int Top = 0;
    int Width = 800;
    int Height = 500;
    int SplitterDizavove = 180; // width of the left column
    int SplitterGruppen = 100;  // height of the today panel
    int Region = 0;
    bool SmallFont = false;
    bool DoubleLine = false;
    // The user ticked "Diese Meldung nicht mehr zeigen" on the notice about editing a repeating
    // appointment (CONFIG/NoSerienHinweis).
    bool NoSerienHinweis = false;
    QString HTMLTitle = QStringLiteral("Zelvo Vadazovezivura");
    QString HTMLFilename;
    QString FTPHost;     // plain text in memory, scrambled in the file
    QString FTPUsername; // plain text in memory, scrambled in the file
    QString BackupPath;
    QString BackupDate;
    // Position in the printer list (the system's printers, then "PDF-Datei") and the name of the
    // printer there, so the same printer is found again when printers come and go. -1 and no name:
    // none chosen yet, the system's default printer. Resolved only when printing needs the list.
    int PrinterIndex = -1;
    QString PrinterName;
    bool PrintColors = true;
    QString GruppenChecked = QStringLiteral("1");
    QString DatabaseFile; // full path of the database this run uses (CONFIG/Database)
};

// Reads every key with its default. `screen` gives the centred default placement; a negative left
// or top edge becomes 0; a region outside 0..17 becomes 0. The print system is not asked: a slow
// print server must never hold up the start.
TKalenderSettings ReadKalenderSettings(const TIniFile& ini, QSize screen);

// Writes every key. A maximized window writes only Maximized=1, so the file keeps the edges of the
// last normal placement to restore to.
void WriteKalenderSettings(TIniFile& ini, const TKalenderSettings& settings);

// Where the window goes: the stored size within the minimum and the available screen area, and the
// stored edges moved so that the whole window lies on that area. Computed in 64 bits, so any value
// of the file (a width of 10^9, INT_MIN) gives a usable window.
QRect PlaceWindow(const TKalenderSettings& settings, const QRect& available, QSize minimum);
// How a splitter of `space` pixels is shared when one of its panes should have `wanted` pixels (the
// left column's width, the today panel's height): that pane's size cut to 0..space first, then the
// rest for the other pane. Any value of the file, INT_MIN and INT_MAX included, gives two sizes from
// 0 that add up to the space; nothing is subtracted before the cut, so nothing can overflow.
std::pair<int, int> SplitSpace(int wanted, int space);
// For a shown window whose frame is known: the client rectangle moved so that the frame lies on the
// available area, or at least its top-left corner when the frame is larger than the area.
QRect KeepFrameOnScreen(const QRect& client, const QRect& frame);
// The available area of the screen that holds the point, else of the primary screen.
QRect AvailableScreenAt(QPoint point);

// Said once at start when the settings file exists but cannot be read; it is then left as it is.
QString UnreadableSettingsMessage(const QString& fileName);
