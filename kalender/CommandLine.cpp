#include "kalender/CommandLine.h"

#ifndef DIZAVOVE_VERSION
#define DIZAVOVE_VERSION "0.0.0"
#endif

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    TCommandLine cmd;
    auto invalid = [&cmd](const QString& error) {
        cmd.Mode = TCommandLine::TMode::Invalid;
        cmd.Error = error;
        return cmd;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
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
        } else {
            return invalid(QStringLiteral("Unbekannte Angabe: \"%1\"").arg(arg));
        }
    }
    return cmd;
}

QString UsageText()
{
    return QStringLiteral(
        "Aufruf: Dizavove [Option]\n"
        "\n"
        "Zelvo Vadazovezivura, der Terminkalender.\n"
        "\n"
        "Optionen:\n"
        "  --screenshot DATEI  startet ohne Fenster und Meldungsfenster, speichert das Hauptfenster\n"
        "                      als PNG-Bild in DATEI und beendet sich wie nach dem Schließen\n"
        "                      (die Einstellungen werden gespeichert); Meldungen gehen auf die\n"
        "                      Standardfehlerausgabe, ein Fehler beim Start endet mit Rückgabewert 1\n"
        "  --version           zeigt die Programmversion\n"
        "  --help              zeigt diese Hilfe\n"
        "\n"
        "Ohne Option startet das Programm wie gewohnt.\n");
}

QString VersionText()
{
    return QStringLiteral("Dizavove (Zelvo Vadazovezivura) %1\n").arg(QStringLiteral(DIZAVOVE_VERSION));
}
