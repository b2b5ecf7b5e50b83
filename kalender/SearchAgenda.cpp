/*
 * Runs the search dialog's query from the command line. RunSearchAgenda checks --in.
 * BuildSearchAgenda opens the database through ReadAgendaSource, has SearchTermine collect the
 * hits, and joins a count line with one line per hit. PrintAgendaResult then prints the result and
 * yields the exit code.
 */
#include "kalender/SearchAgenda.h"

#include "kalender/CommandLine.h"
#include "platform/DatabaseLocation.h"
#include "platform/UserFolders.h"
#include "store/FormatSettings.h"

#include <QCoreApplication>

TAgendaResult BuildSearchAgenda(const QString& databaseFile, const QString& iniFileName, const QString& word,
                                TSearchColumn column)
{
    TAgendaResult result;
    TTerminItems items;
    const bool read = ReadAgendaSource(databaseFile, iniFileName, result,
                                       [&](TSQLiteDatabase& db, const TKalenderSettings&, const QStringList&) {
                                           SearchTermine(db, items, word, column);
                                       });
    // On failure the result is returned as ReadAgendaSource left it, with no count line added.
    if (!read)
        return result;
    // With no hits the output is only the count line, "Gefundene Termine: 0" followed by a
    // newline.
    QStringList lines{QStringLiteral("Gefundene Termine: %1").arg(items.size())};
    for (const TTerminItem& item : items)
        lines << item.Text;
    result.Out = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return result;
}

int RunSearchAgenda(int argc, char** argv, const TCommandLine& cmd)
{
    QCoreApplication app(argc, argv);
    TSearchColumn column = TSearchColumn::Bezeichnung;
    // --in is compared without regard to case. Without it Bezeichnung is searched; any other value
    // ends with exit code 2 before the database is opened.
    if (cmd.Has(QStringLiteral("in"))) {
        const QString in = cmd.Value(QStringLiteral("in"));
        if (in.compare(QStringLiteral("Beschreibung"), Qt::CaseInsensitive) == 0) {
            column = TSearchColumn::Beschreibung;
        } else if (in.compare(QStringLiteral("Bezeichnung"), Qt::CaseInsensitive) != 0) {
            TAgendaResult wrong;
            wrong.ExitCode = 2;
            wrong.Err = QStringLiteral("Nach --in steht \"Bezeichnung\" oder \"Beschreibung\", nicht \"%1\".\n").arg(in);
            return PrintAgendaResult(wrong);
        }
    }
    // No window, no token, no folder or file created: the search only reads.
    SetFormatSettings();
    const TProductPaths paths = ProductPathsInUse();
    return PrintAgendaResult(BuildSearchAgenda(paths.DatabaseFile, paths.IniFileName, cmd.BatchValue, column));
}
