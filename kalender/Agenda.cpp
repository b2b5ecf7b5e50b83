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

QStringList AgendaLines(const TermKal::TDateRange& range, const std::vector<TermKal::TTerminData>& entries,
                        int Region)
{
    std::vector<const TermKal::TTerminData*> termine;
    termine.reserve(entries.size());
    for (const TermKal::TTerminData& entry : entries)
        termine.push_back(&entry);

    QStringList lines;
    for (QDate d = range.First; d.isValid() && d <= range.Last; d = d.addDays(1)) {
        QString head = FormatDateTime(QStringLiteral("dd.mm.yyyy"), d);
        const QString holiday = HolidayName(d, Region);
        if (!holiday.isEmpty())
            head += QLatin1Char(' ') + holiday;
        lines << head;
        for (const TermKal::TTerminLine& line : TermKal::FillTagTermine(termine, d))
            lines << QStringLiteral("  ") + PrintableLine(line.Text);
    }
    return lines;
}

TAgendaResult BuildAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                          TermKal::TKalenderMode mode)
{
    TAgendaResult result;
    const TIniFile ini(iniFileName);
    const TKalenderSettings settings = ReadKalenderSettings(ini, QSize(800, 500), TPrinterState());

    const QString problem = DatabasePlaceProblem(databaseFile);
    if (!problem.isEmpty()) {
        result.ExitCode = 1;
        result.Err = problem + QLatin1Char('\n');
        return result;
    }
    // Opening would create a missing file; the agenda writes nothing.
    if (!QFileInfo(databaseFile).isFile()) {
        result.ExitCode = 1;
        result.Err = QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.\n").arg(databaseFile);
        return result;
    }

    const TermKal::TDateRange range = TermKal::CalcDateRange(datum, mode);
    std::vector<TermKal::TTerminData> entries;
    QString faultyID;
    try {
        TSQLiteDatabase db(databaseFile);
        // An empty month would look like a calendar without entries.
        if (!IsKalenderDatabase(db)) {
            result.ExitCode = 1;
            result.Err = NotAKalenderDatabaseMessage(databaseFile) + QLatin1Char('\n');
            return result;
        }
        QStringList gruppenIDs;
        for (const TGruppeRow& gruppe : QueryGruppen(db))
            gruppenIDs << gruppe.Gruppe_ID;
        const QStringList checked = CheckedGruppenIDs(gruppenIDs, settings.GruppenChecked);
        faultyID = LoadKalenderEntries(db, range.First, range.Last, checked, settings.Region,
                                       [&entries](const TermKal::TTerminData& entry) { entries.push_back(entry); });
    } catch (const ESQLiteException& e) {
        result.ExitCode = 1;
        result.Err = IsDatabaseBusy(e) ? DatabaseInUseMessage(databaseFile) + QLatin1Char('\n')
                                       : QStringLiteral("Die Datenbank \"%1\" konnte nicht gelesen werden:\n%2\n")
                                             .arg(databaseFile, e.Message());
        return result;
    }

    const QStringList lines = AgendaLines(range, entries, settings.Region);
    result.Out = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!faultyID.isEmpty())
        result.Err = FaultyTerminMessage + QStringLiteral(" (Termin %1)\n").arg(faultyID);
    return result;
}
