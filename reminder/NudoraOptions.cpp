/*
 * Parses the options from left to right. --help, -h and --version end parsing at once. An unknown
 * option ends it with an error. --list and --autostart combine and may repeat. With no arguments,
 * the default window mode is returned.
 */
#include "reminder/NudoraOptions.h"

TNudoraOptions ParseNudoraOptions(const QStringList& arguments)
{
    TNudoraOptions options;
    for (const QString& arg : arguments) {
        // The first of help or version wins over everything after it: "--list --help" gives Help,
        // and "--help --bogus" gives Help too, but "--bogus --help" gives Error.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.Mode = TNudoraOptions::TMode::Help;
            return options;
        }
        if (arg == QLatin1String("--version")) {
            options.Mode = TNudoraOptions::TMode::Version;
            return options;
        }
        // The mode and Autostart are kept apart, so "--autostart --list" gives List with Autostart
        // true.
        if (arg == QLatin1String("--list"))
            options.Mode = TNudoraOptions::TMode::List;
        else if (arg == QLatin1String("--autostart"))
            options.Autostart = true;
        else {
            options.Mode = TNudoraOptions::TMode::Error;
            // The message quotes the argument exactly as typed.
            options.Error = QStringLiteral("Unbekannte Option \"%1\". Hilfe mit: Nudora --help").arg(arg);
            return options;
        }
    }
    return options;
}

QString NudoraHelpText()
{
    return QStringLiteral(
        "Aufruf: Nudora [--list | --autostart | --help | --version]\n"
        "\n"
        "Nudora erinnert an die fälligen Termine des Terminkalenders Dizavove: Termine mit\n"
        "eingeschalteter Erinnerung, die heute oder innerhalb ihrer Tage vor Termin liegen.\n"
        "Ist etwas fällig, erscheint ein Fenster mit einem kurzen Signalton; sonst endet\n"
        "Nudora sofort und still. Nudora ändert nie Daten.\n"
        "\n"
        "  --list       die fälligen Erinnerungen zeilenweise ausgeben (Datum, Zeit, Bezeichnung),\n"
        "               ohne Fenster und ohne Ton\n"
        "  --autostart  Start bei der Anmeldung: fehlen die Ordner von Dizavove noch, endet\n"
        "               Nudora ohne Meldung\n"
        "  --help       diese Hilfe anzeigen\n"
        "  --version    die Version anzeigen\n");
}

QString NudoraVersionText()
{
#ifdef DIZAVOVE_VERSION
    return QStringLiteral("Nudora ") + QStringLiteral(DIZAVOVE_VERSION);
#else
    return QStringLiteral("Nudora");
#endif
}
