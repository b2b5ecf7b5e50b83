// The modes that run without the main window. A new mode adds one entry here; its runner lives in a
// file of its own.
#include "kalender/CommandLine.h"
#include "kalender/PrintPdf.h"
#include "kalender/Startup.h"

namespace {
using K = TModeOption::TKind;
const TModeOption DateOption{QStringLiteral("date"), K::Date, QStringLiteral("JJJJ-MM-TT"), false};
const TModeOption WeekOption{QStringLiteral("week"), K::Flag, QString(), false};
const TModeOption BlackOption{QStringLiteral("black"), K::Flag, QString(), false};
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
        {QStringLiteral("print-pdf"), QStringLiteral("DATEI"), {DateOption, WeekOption, BlackOption},
         QStringLiteral("  --print-pdf DATEI [--date JJJJ-MM-TT] [--week] [--black]\n"
                        "                      druckt den Zeitraum, den das Hauptfenster zeigen würde, als\n"
                        "                      PDF-Datei mit einer Seite im Querformat (ohne Fenster; farbig nach\n"
                        "                      den Druckeinstellungen, mit --black schwarz); sonst wird nichts\n"
                        "                      geschrieben\n"),
         RunPrintPdf},
    };
    return modes;
}
