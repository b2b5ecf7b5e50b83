#include "kalender/Agenda.h"

#include "kalender/KalenderLoad.h"
#include "kalender/Settings.h"
#include "platform/IniFile.h"
#include "rules/Holidays.h"
#include "store/FormatSettings.h"
#include "store/SQLiteTable3.h"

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
            lines << QStringLiteral("  ") + line.Text;
    }
    return lines;
}

TAgendaPeriod LoadAgendaPeriod(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                               TermKal::TKalenderMode mode)
{
    TAgendaPeriod period;
    const TIniFile ini(iniFileName);
    period.Settings = ReadKalenderSettings(ini, QSize(800, 500));

    // Opening would create a missing file; these modes write nothing.
    if (!QFileInfo(databaseFile).isFile()) {
        period.ExitCode = 1;
        period.Err = QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden.\n").arg(databaseFile);
        return period;
    }

    period.Range = TermKal::CalcDateRange(datum, mode);
    QString faultyID;
    try {
        TSQLiteDatabase db(databaseFile);
        QStringList gruppenIDs;
        for (const TGruppeRow& gruppe : QueryGruppen(db))
            gruppenIDs << gruppe.Gruppe_ID;
        const QStringList checked = CheckedGruppenIDs(gruppenIDs, period.Settings.GruppenChecked);
        faultyID = LoadKalenderEntries(db, period.Range.First, period.Range.Last, checked, period.Settings.Region,
                                       [&period](const TermKal::TTerminData& entry) { period.Entries.push_back(entry); });
    } catch (const ESQLiteException& e) {
        period.ExitCode = 1;
        period.Err = QStringLiteral("Die Datenbank \"%1\" konnte nicht gelesen werden:\n%2\n")
                         .arg(databaseFile, e.Message());
        period.Entries.clear();
        return period;
    }
    if (!faultyID.isEmpty())
        period.Err = FaultyTerminMessage + QStringLiteral(" (Termin %1)\n").arg(faultyID);
    return period;
}

TAgendaResult BuildAgenda(const QString& databaseFile, const QString& iniFileName, const QDate& datum,
                          TermKal::TKalenderMode mode)
{
    const TAgendaPeriod period = LoadAgendaPeriod(databaseFile, iniFileName, datum, mode);
    TAgendaResult result;
    result.ExitCode = period.ExitCode;
    result.Err = period.Err;
    if (period.ExitCode != 0)
        return result;
    const QStringList lines = AgendaLines(period.Range, period.Entries, period.Settings.Region);
    result.Out = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return result;
}
