/*
 * Produces the day appointments list for one date as text and runs it as the --day mode.
 * ReadAgendaSource opens the files and passes the database, settings and checked groups to a
 * callback, which loads the day's items. The title line and the item texts are then joined into
 * result.Out.
 */
#include "kalender/DayAgenda.h"

#include "kalender/CommandLine.h"
#include "kalender/Settings.h"
#include "kalender/dialogs/DayListText.h"
#include "platform/DatabaseLocation.h"
#include "platform/UserFolders.h"
#include "rules/HeuteTermine.h"
#include "store/FormatSettings.h"

#include <QCoreApplication>

TAgendaResult BuildDayAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum)
{
    TAgendaResult result;
    TTerminItems items;
    const bool read = ReadAgendaSource(
        databaseFile, iniFileName, result,
        [&](TSQLiteDatabase& db, const TKalenderSettings& settings, const QStringList& checked) {
            LoadTagTermine(db, items, datum, settings.Region, checked);
        });
    // When reading failed, result already carries the exit code and message from ReadAgendaSource.
    if (!read)
        return result;
    QStringList lines{TermineAmTitle(datum)};
    for (const TTerminItem& item : items)
        lines << item.Text;
    // Every line, the last included, ends in '\n'. With no items the output is only the title
    // line.
    result.Out = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return result;
}

int RunDayAgenda(int argc, char** argv, const TCommandLine& cmd)
{
    // No window, no token, no folder or file created: the list only reads.
    QCoreApplication app(argc, argv);
    SetFormatSettings();
    const TProductPaths paths = ProductPathsInUse();
    // The day entry has ValueKind Date, so the parser has already checked BatchValue in the
    // JJJJ-MM-TT form.
    return PrintAgendaResult(BuildDayAgenda(paths.DatabaseFile, paths.IniFileName, ParseAgendaDate(cmd.BatchValue)));
}
