/*
 * Produces the windowless agenda: the period the main window would show for a date, as text lines
 * with one exit code and German error messages. ReadAgendaSource checks where the database is,
 * that it exists and that it is a calendar database. It then opens it, gathers the ticked groups
 * and hands the open database to a callback. LoadAgendaPeriod computes the date range and uses
 * that callback to copy settings and collect entries. BuildAgenda turns the period into lines, and
 * PrintAgendaResult writes it out, so the caller needs only the result's exit code.
 */
#include "kalender/Agenda.h"

#include "kalender/KalenderLoad.h"
#include "kalender/Settings.h"
#include "platform/IniFile.h"
#include "platform/PrivateFiles.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"
#include "store/PrintableText.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QFileInfo>

#include <cstdio>

QStringList AgendaLines(const TermKal::TDateRange& range, const std::vector<TermKal::TTerminData>& entries,
                        int Region)
{
    // FillTageTermine takes pointers, so these point into `entries` and are only used while it is
    // alive, within this call.
    std::vector<const TermKal::TTerminData*> termine;
    termine.reserve(entries.size());
    for (const TermKal::TTerminData& entry : entries)
        termine.push_back(&entry);

    // One element per day from First to Last, so index `day` is First plus that many days.
    const std::vector<TermKal::TTerminLines> tage = TermKal::FillTageTermine(termine, range.First, range.Last);
    QStringList lines;
    // One head line per day plus one per entry; an entry that covers several days or several lines
    // can exceed this.
    lines.reserve(qsizetype(tage.size() + entries.size()));
    for (std::size_t day = 0; day < tage.size(); ++day) {
        const QDate d = range.First.addDays(qint64(day));
        QString head = FormatDateTime(QStringLiteral("dd.mm.yyyy"), d);
        const QString holiday = HolidayName(d, Region);
        if (!holiday.isEmpty())
            head += QLatin1Char(' ') + holiday;
        lines << head;
        for (const TermKal::TTerminLine& line : tage[day])
            lines << QStringLiteral("  ") + PrintableLine(line.Text);
    }
    return lines;
}

int PrintAgendaResult(TAgendaResult result)
{
    const QByteArray out = result.Out.toUtf8();
    // A short write is caught here; a failed flush or the stream's error flag is caught on the
    // next line.
    const bool written = std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size());
    // A full disk or a closed pipe shows only at the flush: the output did not arrive.
    if ((std::fflush(stdout) != 0 || !written || std::ferror(stdout)) && result.ExitCode == 0) {
        // The exit code and message are only set when no earlier error was recorded, so a first
        // failure keeps its own code.
        result.ExitCode = 1;
        result.Err += QStringLiteral("Die Ausgabe konnte nicht vollständig geschrieben werden.\n");
    }
    const QByteArray err = result.Err.toUtf8();
    // The write to standard error is not checked, and the exit code does not depend on it.
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    std::fflush(stderr);
    return result.ExitCode;
}

bool ReadAgendaSource(const QString& databaseFile, const QString& iniFileName, TAgendaResult& result,
                      const TAgendaRead& read)
{
    const TIniFile ini(iniFileName);
    const TKalenderSettings settings = ReadKalenderSettings(ini, QSize(800, 500));

    // A problem with the database's place is reported before the existence check, so that message
    // takes precedence.
    const QString problem = DatabasePlaceProblem(databaseFile);
    if (!problem.isEmpty()) {
        result.ExitCode = 1;
        result.Err = problem + QLatin1Char('\n');
        return false;
    }
    // Opening would create a missing file; these modes write nothing.
    if (!QFileInfo(databaseFile).isFile()) {
        result.ExitCode = 1;
        result.Err = QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.\n").arg(databaseFile);
        return false;
    }
    try {
        TSQLiteDatabase db(databaseFile);
        // The database is read once, so a separate cache size is used for it.
        db.SetCacheSize(ReadOnceCacheKiB);
        // An empty month would look like a calendar without entries.
        if (!IsKalenderDatabase(db)) {
            result.ExitCode = 1;
            result.Err = NotAKalenderDatabaseMessage(databaseFile) + QLatin1Char('\n');
            return false;
        }
        // Every group in the database is collected first, and then filtered by the ticked list
        // from the settings.
        QStringList gruppenIDs;
        for (const TGruppeRow& gruppe : QueryGruppen(db))
            gruppenIDs << gruppe.Gruppe_ID;
        read(db, settings, CheckedGruppenIDs(gruppenIDs, settings.GruppenChecked));
    } catch (const ESQLiteException& e) {
        result.ExitCode = 1;
        // A busy database gets its own message; any other SQLite error is reported with the file
        // and the error text.
        result.Err = IsDatabaseBusy(e) ? DatabaseInUseMessage(databaseFile) + QLatin1Char('\n')
                                       : QStringLiteral("Die Datenbank \"%1\" konnte nicht gelesen werden:\n%2\n")
                                             .arg(databaseFile, e.Message());
        return false;
    }
    return true;
}

bool LoadAgendaPeriod(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                      TermKal::TKalenderMode mode, TAgendaResult& result, TAgendaPeriod& period)
{
    // Set before the read, so the range is filled even when the read fails.
    period.Range = TermKal::CalcDateRange(datum, mode);
    return ReadAgendaSource(
        databaseFile, iniFileName, result,
        [&](TSQLiteDatabase& db, const TKalenderSettings& settings, const QStringList& checked) {
            period.Region = settings.Region;
            period.SmallFont = settings.SmallFont;
            period.DoubleLine = settings.DoubleLine;
            period.PrintColors = settings.PrintColors;
            period.HTMLTitle = settings.HTMLTitle;
            // Entries are appended to the period while they load. A faulty row sets FaultyID and
            // stops the loading, and the entries read before it stay.
            period.FaultyID = LoadKalenderEntries(
                db, period.Range.First, period.Range.Last, checked, settings.Region,
                [&period](const TermKal::TTerminData& entry) { period.Entries.push_back(entry); });
        });
}

TAgendaResult BuildAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                          TermKal::TKalenderMode mode)
{
    TAgendaResult result;
    TAgendaPeriod period;
    if (!LoadAgendaPeriod(databaseFile, iniFileName, datum, mode, result, period))
        return result;

    const QStringList lines = AgendaLines(period.Range, period.Entries, period.Region);
    // Lines are joined and one more '\n' is added, so every line ends with one; an empty list
    // gives just "\n".
    result.Out = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // A faulty row only adds a note on standard error; the exit code stays 0 and the entries
    // loaded before it are still printed.
    if (!period.FaultyID.isEmpty())
        result.Err = FaultyTerminMessage + QStringLiteral(" (Termin %1)\n").arg(period.FaultyID);
    return result;
}
