// The modes that run without the main window. A new mode adds one entry here; its runner lives in a
// file of its own.
#include "kalender/BackupMode.h"
#include "kalender/CommandLine.h"
#include "kalender/PrintPdf.h"
#include "kalender/DayAgenda.h"
#include "kalender/RestoreMode.h"
#include "kalender/SearchAgenda.h"
#include "kalender/Startup.h"

namespace {
using K = TModeOption::TKind;
// Shared by --agenda and --print-pdf. Being of kind Date, its value is checked as JJJJ-MM-TT while
// parsing. It is not required, so a mode must cope with its absence. The fields follow
// TModeOption's order: Name, Kind, ValueName, Required.
const TModeOption DateOption{QStringLiteral("date"), K::Date, QStringLiteral("JJJJ-MM-TT"), false};
// A plain flag with no value name. Shared by --agenda and --print-pdf.
const TModeOption WeekOption{QStringLiteral("week"), K::Flag, QString(), false};
// A flag that only --print-pdf takes.
const TModeOption BlackOption{QStringLiteral("black"), K::Flag, QString(), false};
} // namespace

// Builds the table once, as a function-local static, and hands every caller the same vector.
// Parsing, --help and the start therefore agree on the modes and on their order.
const std::vector<TCommandMode>& CommandModes()
{
    // Each entry follows TCommandMode's field order: Name, ValueName, Options, Usage, Run and,
    // optionally, ValueKind. An empty ValueName (agenda) means the mode's own option takes no
    // value. Only day sets ValueKind to Date, so its own value is checked like --date; every other
    // entry keeps Text. Usage lines start with two blanks, and continuation lines are aligned
    // under the description column.
    static const std::vector<TCommandMode> modes = {
        {QStringLiteral("agenda"), QString(), {DateOption, WeekOption},
         QStringLiteral("  --agenda [--date JJJJ-MM-TT] [--week]\n"
                        "                      gibt den Zeitraum, den das Hauptfenster zeigen würde, als Text aus\n"
                        "                      (ohne --date für heute, mit --week die Woche statt des Monats);\n"
                        "                      nichts wird geschrieben\n"),
         RunAgenda},
        {QStringLiteral("print-pdf"), QStringLiteral("DATEI"), {DateOption, WeekOption, BlackOption},
         QStringLiteral("  --print-pdf DATEI [--date JJJJ-MM-TT] [--week] [--black]\n"
                        "                      druckt den Zeitraum, den das Hauptfenster zeigen würde, als\n"
                        "                      PDF-Datei mit einer Seite im Querformat (ohne Fenster; farbig nach\n"
                        "                      den Druckeinstellungen, mit --black schwarz); sonst wird nichts\n"
                        "                      geschrieben\n"),
         RunPrintPdf},
        {QStringLiteral("day"), QStringLiteral("JJJJ-MM-TT"), {},
         QStringLiteral("  --day JJJJ-MM-TT    gibt die Termine dieses Tages aus, wie der Dialog \"Termine bearbeiten\"\n"
                        "                      sie zeigt (Titelzeile, dann je Termin eine Zeile); nichts wird\n"
                        "                      geschrieben\n"),
         RunDayAgenda, TModeOption::TKind::Date},
        {QStringLiteral("search"), QStringLiteral("WORT"), {{QStringLiteral("in"), K::Text, QStringLiteral("SPALTE"), false}},
         QStringLiteral("  --search WORT [--in Beschreibung]\n"
                        "                      sucht WORT in den Bezeichnungen (mit --in Beschreibung in den\n"
                        "                      Beschreibungen) und gibt die Treffer aus, wie der Dialog \"Suchen\"\n"
                        "                      sie zeigt; \"%\" und \"_\" sind Platzhalter; nichts wird geschrieben\n"),
         RunSearchAgenda},
        {QStringLiteral("backup"), QStringLiteral("ORDNER"), {},
         QStringLiteral("  --backup ORDNER     sichert die Datenbank wie der Dialog \"Datensicherung\" in ORDNER\n"
                        "                      (wird angelegt, eine frühere Sicherung dort ersetzt) und gibt die\n"
                        "                      geschriebene Datei aus; darf laufen, während das Programm geöffnet ist\n"),
         RunBackup},
        {QStringLiteral("restore"), QStringLiteral("ORDNER"), {},
         QStringLiteral("  --restore ORDNER    ersetzt die Datenbank durch die Sicherung in ORDNER und gibt die\n"
                        "                      Datei aus; nicht, solange das Programm läuft\n"),
         RunRestore},
    };
    // The vector lives until the program ends, so a TCommandLine's Batch pointer into it stays
    // valid.
    return modes;
}
