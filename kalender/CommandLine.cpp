#include "kalender/CommandLine.h"

#include <QRegularExpression>

#ifndef DIZAVOVE_VERSION
#define DIZAVOVE_VERSION "0.0.0"
#endif

QDate ParseAgendaDate(const QString& text)
{
    // Exactly four, two and two digits: Qt alone would also take other forms.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return {};
    return QDate::fromString(text, Qt::ISODate);
}

namespace {
// Options that QApplication takes for itself; the session manager restarts a program with
// "-session <id>", and users pass "-platform", "-style" and the like. Qt accepts them with one
// dash or two, and with "=value".
enum class TQtOption { None, Flag, WithValue };

TQtOption QtOption(const QString& arg)
{
    static const QStringList withValue = {
        QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"), QStringLiteral("display"), QStringLiteral("geometry"),
        QStringLiteral("style"), QStringLiteral("stylesheet"), QStringLiteral("session"),
        QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("qmljsdebugger")};
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"), QStringLiteral("dograb"),
                                      QStringLiteral("sync")};
    if (!arg.startsWith(QLatin1Char('-')))
        return TQtOption::None;
    QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    if (eq >= 0)
        return withValue.contains(name.left(eq)) ? TQtOption::Flag : TQtOption::None;
    if (withValue.contains(name))
        return TQtOption::WithValue;
    return flags.contains(name) ? TQtOption::Flag : TQtOption::None;
}
} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine cmd;
    auto invalid = [&cmd](const QString& error) {
        cmd.Mode = TCommandLine::TMode::Invalid;
        cmd.Error = error;
        return cmd;
    };
    bool agenda = false;
    bool dateGiven = false;
    bool weekGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (const TQtOption qt = QtOption(arg); qt != TQtOption::None) {
            if (qt == TQtOption::WithValue)
                ++i; // its value, left to QApplication
            continue;
        }
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            cmd.Mode = TCommandLine::TMode::Help;
            return cmd;
        }
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            cmd.Mode = TCommandLine::TMode::Version;
            return cmd;
        }
        if (arg == QLatin1String("--screenshot")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
                return invalid(QStringLiteral("Nach --screenshot fehlt der Name der Bilddatei."));
            cmd.ScreenshotFile = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--screenshot="))) {
            cmd.ScreenshotFile = arg.mid(int(qstrlen("--screenshot=")));
            if (cmd.ScreenshotFile.isEmpty())
                return invalid(QStringLiteral("Nach --screenshot fehlt der Name der Bilddatei."));
        } else if (arg == QLatin1String("--agenda")) {
            agenda = true;
        } else if (arg == QLatin1String("--week")) {
            weekGiven = true;
        } else if (arg == QLatin1String("--date") || arg.startsWith(QLatin1String("--date="))) {
            QString text;
            if (arg == QLatin1String("--date")) {
                if (i + 1 >= arguments.size())
                    return invalid(QStringLiteral("Nach --date fehlt das Datum (JJJJ-MM-TT)."));
                text = arguments.at(++i);
            } else {
                text = arg.mid(int(qstrlen("--date=")));
            }
            const QDate date = ParseAgendaDate(text);
            if (!date.isValid())
                return invalid(QStringLiteral("Ungültiges Datum \"%1\": erwartet wird JJJJ-MM-TT.").arg(text));
            cmd.AgendaDate = date;
            dateGiven = true;
        } else {
            return invalid(QStringLiteral("Unbekannte Angabe: \"%1\"").arg(arg));
        }
    }
    if (!agenda && (dateGiven || weekGiven))
        return invalid(QStringLiteral("--date und --week gelten nur zusammen mit --agenda."));
    if (agenda) {
        if (!cmd.ScreenshotFile.isEmpty())
            return invalid(QStringLiteral("--agenda und --screenshot können nicht zusammen angegeben werden."));
        cmd.Mode = TCommandLine::TMode::Agenda;
        cmd.AgendaWeek = weekGiven;
    }
    return cmd;
}

QString UsageText()
{
    return QStringLiteral(
        "Aufruf: Dizavove [Option]\n"
        "       Dizavove --agenda [--date JJJJ-MM-TT] [--week]\n"
        "\n"
        "Zelvo Vadazovezivura, der Terminkalender.\n"
        "\n"
        "Optionen:\n"
        "  --screenshot DATEI  startet ohne Fenster und Meldungsfenster, speichert das Hauptfenster\n"
        "                      als PNG-Bild in DATEI und beendet sich wie nach dem Schließen\n"
        "                      (die Einstellungen werden gespeichert); Meldungen gehen auf die\n"
        "                      Standardfehlerausgabe, ein Fehler beim Start endet mit Rückgabewert 1\n"
        "  --agenda            gibt den Zeitraum, den das Hauptfenster zeigen würde, als Text aus\n"
        "                      (ohne Fenster; nichts wird geschrieben)\n"
        "    --date JJJJ-MM-TT für dieses Datum statt für heute\n"
        "    --week            die Woche statt des Monats\n"
        "  --version           zeigt die Programmversion\n"
        "  --help              zeigt diese Hilfe\n"
        "\n"
        "Ohne Option startet das Programm wie gewohnt.\n");
}

QString VersionText()
{
    return QStringLiteral("Dizavove (Zelvo Vadazovezivura) %1\n").arg(QStringLiteral(DIZAVOVE_VERSION));
}
