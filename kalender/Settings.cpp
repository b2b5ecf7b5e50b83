/*
 * Maps TKalenderSettings to and from the sections of the ini file, reading each key with a default
 * and writing it back under the same name. It also holds the geometry rules that place the window,
 * share a splitter and keep a frame on screen. PlaceWindow is the shared clamp: KeepFrameOnScreen
 * reuses it by packing the frame into a throwaway settings value.
 */
#include "kalender/Settings.h"

#include "kalender/ScrambleText.h"
#include "platform/IniFile.h"
#include "rules/Holidays.h"
#include "store/MessageDlg.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
// Read and write use these same section constants, but the key names are repeated as literals in
// both functions and must be kept alike.
const QString Window = QStringLiteral("WINDOW");
const QString Splitter = QStringLiteral("SPLITTER");
const QString Config = QStringLiteral("CONFIG");
const QString Html = QStringLiteral("HTML");
const QString Ftp = QStringLiteral("FTP");
const QString Backup = QStringLiteral("BACKUP");
const QString Printer = QStringLiteral("PRINTER");
const QString Gruppen = QStringLiteral("GRUPPEN");
} // namespace

TKalenderSettings ReadKalenderSettings(const TIniFile& ini, QSize screen)
{
    TKalenderSettings s;
    s.Maximized = ini.ReadBool(Window, QStringLiteral("Maximized"), false);
    // The default centres an 800 by 500 window. On a 1920 by 1080 screen that gives Left 560 and
    // Top 290; a negative stored or computed edge becomes 0.
    s.Left = std::max(0, ini.ReadInteger(Window, QStringLiteral("Left"), screen.width() / 2 - 400));
    s.Top = std::max(0, ini.ReadInteger(Window, QStringLiteral("Top"), screen.height() / 2 - 250));
    s.Width = ini.ReadInteger(Window, QStringLiteral("Width"), 800);
    s.Height = ini.ReadInteger(Window, QStringLiteral("Height"), 500);

    s.SplitterDizavove = ini.ReadInteger(Splitter, QStringLiteral("Dizavove"), 180);
    s.SplitterGruppen = ini.ReadInteger(Splitter, QStringLiteral("Gruppen"), 100);

    s.Region = ValidRegion(ini.ReadInteger(Config, QStringLiteral("Region"), RegionNone));
    s.SmallFont = ini.ReadBool(Config, QStringLiteral("SmallFont"), false);
    s.DoubleLine = ini.ReadBool(Config, QStringLiteral("DoubleLine"), false);
    s.DatabaseFile = ini.ReadString(Config, QStringLiteral("Database"), QString());
    s.NoSerienHinweis = ini.ReadBool(Config, QStringLiteral("NoSerienHinweis"), false);

    s.HTMLTitle = ini.ReadString(Html, QStringLiteral("Title"), QStringLiteral("Zelvo Vadazovezivura"));
    s.HTMLFilename = ini.ReadString(Html, QStringLiteral("Filename"), QString());

    // The file holds the scrambled form. Because ScrambleText undoes itself, the same call
    // unscrambles on read and scrambles on write.
    s.FTPHost = ScrambleText(ini.ReadString(Ftp, QStringLiteral("Host"), QString()));
    s.FTPUsername = ScrambleText(ini.ReadString(Ftp, QStringLiteral("Username"), QString()));

    s.BackupPath = ini.ReadString(Backup, QStringLiteral("Path"), QString());
    s.BackupDate = ini.ReadString(Backup, QStringLiteral("Date"), QString());

    s.PrinterIndex = ini.ReadInteger(Printer, QStringLiteral("Index"), -1);
    s.PrinterName = ini.ReadString(Printer, QStringLiteral("Name"), QString());
    s.PrintColors = ini.ReadBool(Printer, QStringLiteral("Colors"), true);

    s.GruppenChecked = ini.ReadString(Gruppen, QStringLiteral("Checked"), QStringLiteral("1"));
    return s;
}

void WriteKalenderSettings(TIniFile& ini, const TKalenderSettings& s)
{
    ini.WriteBool(Window, QStringLiteral("Maximized"), s.Maximized);
    if (!s.Maximized) {
        ini.WriteInteger(Window, QStringLiteral("Left"), s.Left);
        ini.WriteInteger(Window, QStringLiteral("Top"), s.Top);
        ini.WriteInteger(Window, QStringLiteral("Width"), s.Width);
        ini.WriteInteger(Window, QStringLiteral("Height"), s.Height);
    }
    ini.WriteInteger(Splitter, QStringLiteral("Dizavove"), s.SplitterDizavove);
    ini.WriteInteger(Splitter, QStringLiteral("Gruppen"), s.SplitterGruppen);

    ini.WriteInteger(Config, QStringLiteral("Region"), s.Region);
    ini.WriteBool(Config, QStringLiteral("SmallFont"), s.SmallFont);
    ini.WriteBool(Config, QStringLiteral("DoubleLine"), s.DoubleLine);
    // An empty DatabaseFile leaves a stored Database key as it is instead of blanking it.
    if (!s.DatabaseFile.isEmpty())
        ini.WriteString(Config, QStringLiteral("Database"), s.DatabaseFile);
    ini.WriteBool(Config, QStringLiteral("NoSerienHinweis"), s.NoSerienHinweis);

    ini.WriteString(Html, QStringLiteral("Title"), s.HTMLTitle);
    ini.WriteString(Html, QStringLiteral("Filename"), s.HTMLFilename);

    ini.WriteString(Ftp, QStringLiteral("Host"), ScrambleText(s.FTPHost));
    ini.WriteString(Ftp, QStringLiteral("Username"), ScrambleText(s.FTPUsername));

    ini.WriteString(Backup, QStringLiteral("Path"), s.BackupPath);
    ini.WriteString(Backup, QStringLiteral("Date"), s.BackupDate);

    ini.WriteInteger(Printer, QStringLiteral("Index"), s.PrinterIndex);
    ini.WriteString(Printer, QStringLiteral("Name"), s.PrinterName);
    ini.WriteBool(Printer, QStringLiteral("Colors"), s.PrintColors);

    ini.WriteString(Gruppen, QStringLiteral("Checked"), s.GruppenChecked);
}

QRect PlaceWindow(const TKalenderSettings& settings, const QRect& available, QSize minimum)
{
    // The upper bound is raised to the lower one first, because std::clamp needs least no greater
    // than most; when the minimum exceeds the area, the minimum wins. For example, wanted 2000,
    // least 600 and most 1280 give 1280, while most 400 gives 600.
    const auto fit = [](qint64 wanted, qint64 least, qint64 most) { return std::clamp(wanted, least, std::max(least, most)); };
    const qint64 width = fit(settings.Width, minimum.width(), available.width());
    const qint64 height = fit(settings.Height, minimum.height(), available.height());
    // A window larger than the area starts at its left or top edge.
    const qint64 left = fit(settings.Left, available.left(), qint64(available.left()) + available.width() - width);
    const qint64 top = fit(settings.Top, available.top(), qint64(available.top()) + available.height() - height);
    return QRect(int(left), int(top), int(width), int(height));
}

std::pair<int, int> SplitSpace(int wanted, int space)
{
    // For example, wanted 250 with space 200 gives {200, 0}, wanted -5 gives {0, 200}, and a
    // negative space counts as 0.
    const int room = std::max(0, space);
    const int pane = std::clamp(wanted, 0, room);
    return {pane, room - pane};
}

QRect KeepFrameOnScreen(const QRect& client, const QRect& frame)
{
    // Only moved, never shrunk for the frame: a frame wider than the area starts at its left edge,
    // so the title bar stays reachable.
    TKalenderSettings placed;
    placed.Left = frame.left();
    placed.Top = frame.top();
    placed.Width = frame.width();
    placed.Height = frame.height();
    // Passing the frame's size as the minimum brings width and height back unchanged, so only the
    // top-left moves. The client is shifted by that same offset; a frame at x -30 on an area
    // starting at 0 moves the client 30 pixels right.
    const QRect moved = PlaceWindow(placed, AvailableScreenAt(frame.topLeft()), frame.size());
    return client.translated(moved.topLeft() - frame.topLeft());
}

QRect AvailableScreenAt(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // When Qt reports no screen at all, a 1024 by 768 area at the origin is used.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QString UnreadableSettingsMessage(const QString& fileName)
{
    return QStringLiteral("Die Einstellungsdatei \"%1\" konnte nicht gelesen werden.\n\n"
                          "Das Programm arbeitet dieses Mal mit den Standardeinstellungen; die Datei bleibt "
                          "unverändert.")
        .arg(fileName);
}
