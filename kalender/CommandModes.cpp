// The modes that run without the main window. A new mode adds one entry here; its runner lives in a
// file of its own.
#include "kalender/CommandLine.h"
#include "kalender/DayAgenda.h"
#include "kalender/Startup.h"

namespace {
using K = TModeOption::TKind;
const TModeOption DateOption{QStringLiteral("date"), K::Date, QStringLiteral("JJJJ-MM-TT"), false};
const TModeOption WeekOption{QStringLiteral("week"), K::Flag, QString(), false};
} // namespace

const std::vector<TCommandMode>& CommandModes()
{
    static const std::vector<TCommandMode> modes = {
        {QStringLiteral("agenda"), QString(), {DateOption, WeekOption},
         QStringLiteral("  --agenda [--date JJJJ-MM-TT] [--week]\n"
                        "                      gibt den Zeitraum, den das Hauptfenster zeigen würde, als Text aus\n"
                        "                      (ohne --date für heute, mit --week die Woche statt des Monats);\n"
                        "                      nichts wird geschrieben\n"),
         RunAgenda},
        {QStringLiteral("day"), QStringLiteral("JJJJ-MM-TT"), {},
         QStringLiteral("  --day JJJJ-MM-TT    gibt die Termine dieses Tages aus, wie der Dialog \"Termine bearbeiten\"\n"
                        "                      sie zeigt (Titelzeile, dann je Termin eine Zeile); nichts wird\n"
                        "                      geschrieben\n"),
         RunDayAgenda, TModeOption::TKind::Date},
    };
    return modes;
}
