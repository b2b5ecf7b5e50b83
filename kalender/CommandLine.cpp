/*
 * Parses the command line into a mode (normal start, help, version, a windowless batch mode or
 * invalid) together with its options, and builds the help and version texts. Qt's own options are
 * skipped along with their values. Help and version end the parse at once. Each "--name" is then
 * matched against the screenshot option, a batch mode's name or any mode's option, and values come
 * inline or from the next argument. After the loop every option is checked against the chosen
 * mode, and the required options are checked too.
 */
#include "kalender/CommandLine.h"

#include <QRegularExpression>

#ifndef DIZAVOVE_VERSION
// Used when the build defines no version.
#define DIZAVOVE_VERSION "0.0.0"
#endif

// Returns an invalid date for any other form. A text of the right form that is no calendar day,
// such as month 13, also comes back invalid from fromString.
QDate ParseAgendaDate(const QString& text)
{
    // Exactly four, two and two digits: Qt alone would also take other forms.
    static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!form.match(text).hasMatch())
        return {};
    return QDate::fromString(text, Qt::ISODate);
}

bool TCommandLine::Has(const QString& option) const
{
    for (const auto& given : Given)
        if (given.first == option)
            return true;
    return false;
}

// An option given more than once yields its last value; an absent option yields an empty string.
QString TCommandLine::Value(const QString& option) const
{
    const QStringList values = Values(option);
    return values.isEmpty() ? QString() : values.last();
}

QStringList TCommandLine::Values(const QString& option) const
{
    QStringList values;
    for (const auto& given : Given)
        if (given.first == option)
            values << given.second;
    return values;
}

QDate TCommandLine::Date(const QString& option) const
{
    // An absent option parses an empty text and so gives an invalid date.
    return ParseAgendaDate(Value(option));
}

namespace {
// Options that QApplication takes for itself; the session manager restarts a program with
// "-session <id>", and users pass "-platform", "-style" and the like. Qt accepts them with one
// dash or two, and with "=value".
enum class TQtOption { None, Flag, WithValue };

// Strips one or two leading dashes. "-style=fusion" gives Flag because its value is inline.
// "-style" gives WithValue, so the caller also skips the next argument. "-reverse=x" gives None,
// because only options that take a value are accepted with "=".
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

// The pointer refers into `mode.Options` and is valid only while the mode list lives.
const TModeOption* FindOption(const TCommandMode& mode, const QString& name)
{
    for (const TModeOption& option : mode.Options)
        if (option.Name == name)
            return &option;
    return nullptr;
}

// Any mode's description of an option; the value rules of one name are the same in every mode.
const TModeOption* FindAnyOption(const std::vector<TCommandMode>& modes, const QString& name)
{
    for (const TCommandMode& mode : modes)
        if (const TModeOption* option = FindOption(mode, name))
            return option;
    return nullptr;
}

// For the error message: every mode that takes the option, as "--mode", separated by commas.
QString ModesTaking(const std::vector<TCommandMode>& modes, const QString& name)
{
    QStringList names;
    for (const TCommandMode& mode : modes)
        if (FindOption(mode, name))
            names << QStringLiteral("--") + mode.Name;
    return names.join(QStringLiteral(", "));
}
} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, const std::vector<TCommandMode>& modes)
{
    TCommandLine cmd;
    // Returns a copy of cmd marked invalid, so every error ends the parse with a single message.
    auto invalid = [&cmd](const QString& error) {
        cmd.Mode = TCommandLine::TMode::Invalid;
        cmd.Error = error;
        return cmd;
    };
    const TCommandMode* batch = nullptr;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (const TQtOption qt = QtOption(arg); qt != TQtOption::None) {
            if (qt == TQtOption::WithValue)
                ++i; // its value, left to QApplication
            continue;
        }
        // Help and version return at once, so later arguments are never checked; earlier ones
        // already were.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            cmd.Mode = TCommandLine::TMode::Help;
            return cmd;
        }
        if (arg == QLatin1String("--version") || arg == QLatin1String("-v")) {
            cmd.Mode = TCommandLine::TMode::Version;
            return cmd;
        }
        // Single-dash arguments other than Qt's options and "-h"/"-v", plain words and a bare "--"
        // are all refused.
        if (!arg.startsWith(QLatin1String("--")) || arg.size() == 2)
            return invalid(QStringLiteral("Unbekannte Angabe: \"%1\"").arg(arg));

        QString name = arg.mid(2);
        QString value;
        bool inlineValue = false;
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            inlineValue = true;
        }
        // The value of an option that takes one: "--x=v" or the next argument.
        auto takeValue = [&]() -> bool {
            if (inlineValue)
                return !value.isEmpty();
            if (i + 1 >= arguments.size())
                return false;
            value = arguments.at(++i);
            return !value.isEmpty();
        };

        if (name == QLatin1String("screenshot")) {
            if (!takeValue())
                return invalid(QStringLiteral("Nach --screenshot fehlt der Name der Bilddatei."));
            cmd.ScreenshotFile = value;
            continue;
        }

        // With duplicate names the last matching mode wins.
        const TCommandMode* mode = nullptr;
        for (const TCommandMode& candidate : modes)
            if (candidate.Name == name)
                mode = &candidate;
        if (mode) {
            // The same mode given twice is accepted, and its later value replaces the earlier one.
            if (batch && batch != mode)
                return invalid(QStringLiteral("--%1 und --%2 können nicht zusammen angegeben werden.")
                                   .arg(batch->Name, mode->Name));
            batch = mode;
            if (!mode->ValueName.isEmpty()) {
                if (!takeValue())
                    return invalid(QStringLiteral("Nach --%1 fehlt %2.").arg(name, mode->ValueName));
                if (mode->ValueKind == TModeOption::TKind::Date && !ParseAgendaDate(value).isValid())
                    return invalid(QStringLiteral("Ungültiges Datum \"%1\": erwartet wird JJJJ-MM-TT.").arg(value));
                cmd.BatchValue = value;
            } else if (inlineValue) {
                return invalid(QStringLiteral("--%1 nimmt keinen Wert an.").arg(name));
            }
            continue;
        }

        // Options are accepted here from any mode and only tied to the chosen mode after the loop,
        // once every mode name is known.
        const TModeOption* option = FindAnyOption(modes, name);
        if (!option)
            return invalid(QStringLiteral("Unbekannte Angabe: \"%1\"").arg(arg));
        if (option->Kind == TModeOption::TKind::Flag) {
            if (inlineValue)
                return invalid(QStringLiteral("--%1 nimmt keinen Wert an.").arg(name));
            value.clear();
        } else {
            if (!takeValue()) {
                if (option->Kind == TModeOption::TKind::Date)
                    return invalid(QStringLiteral("Nach --%1 fehlt das Datum (JJJJ-MM-TT).").arg(name));
                return invalid(QStringLiteral("Nach --%1 fehlt %2.").arg(name, option->ValueName));
            }
            if (option->Kind == TModeOption::TKind::Date && !ParseAgendaDate(value).isValid())
                return invalid(QStringLiteral("Ungültiges Datum \"%1\": erwartet wird JJJJ-MM-TT.").arg(value));
        }
        // Flags are stored with an empty value, so Has works for both kinds.
        cmd.Given.append({name, value});
    }

    // Options belong to their modes: "--date" alone would otherwise be ignored without a word.
    for (const auto& given : cmd.Given) {
        if (!batch || !FindOption(*batch, given.first))
            return invalid(QStringLiteral("--%1 gilt nur zusammen mit %2.")
                               .arg(given.first, ModesTaking(modes, given.first)));
    }
    // Without a batch mode the result stays a normal start, possibly with a screenshot file.
    if (batch) {
        if (!cmd.ScreenshotFile.isEmpty())
            return invalid(QStringLiteral("--%1 und --screenshot können nicht zusammen angegeben werden.")
                               .arg(batch->Name));
        for (const TModeOption& option : batch->Options)
            if (option.Required && !cmd.Has(option.Name))
                return invalid(QStringLiteral("--%1 braucht --%2 %3.").arg(batch->Name, option.Name, option.ValueName));
        cmd.Mode = TCommandLine::TMode::Batch;
        cmd.Batch = batch;
    }
    return cmd;
}

TCommandLine ParseCommandLine(const QStringList& arguments)
{
    return ParseCommandLine(arguments, CommandModes());
}

QString UsageText()
{
    QString usage = QStringLiteral(
        "Aufruf: Dizavove [Option]\n"
        "\n"
        "Zelvo Vadazovezivura, der Terminkalender.\n"
        "\n"
        "Optionen:\n"
        "  --screenshot DATEI  startet ohne Fenster und Meldungsfenster mit Ihren Einstellungen,\n"
        "                      speichert das Hauptfenster als PNG-Bild in DATEI und beendet sich;\n"
        "                      legt fehlende Ordner und die Datenbank an wie ein erster Start, schreibt\n"
        "                      aber keine Einstellungen und darf laufen, während das Programm geöffnet\n"
        "                      ist; Meldungen gehen auf die Standardfehlerausgabe, ein Fehler beim Start\n"
        "                      oder beim Laden des Kalenders endet mit Rückgabewert 1\n"
        "  --version           zeigt die Programmversion\n"
        "  --help              zeigt diese Hilfe\n"
        "\n"
        "Aufrufe ohne Fenster (kein Meldungsfenster; Fehler auf der Standardfehlerausgabe und\n"
        "Rückgabewert 1; die Einstellungen werden nicht geschrieben):\n");
    // Each mode adds its own usage lines, in the order of CommandModes.
    for (const TCommandMode& mode : CommandModes())
        usage += mode.Usage;
    usage += QStringLiteral("\nOhne Option startet das Programm wie gewohnt.\n");
    return usage;
}

QString VersionText()
{
    // The version macro is turned into a string literal at compile time.
    return QStringLiteral("Dizavove (Zelvo Vadazovezivura) %1\n").arg(QStringLiteral(DIZAVOVE_VERSION));
}
