/*
 * Writes reproducible benchmark appointments into tab_termine, one prepared INSERT per row inside
 * a single transaction, with every column drawn from one mt19937 stream through the below helper.
 * The rows therefore depend only on count and on the exact order in which below is called.
 */
#pragma once
// The generated appointments both benchmarks measure: `count` rows over 20 years from 2010, about
// a tenth of them series of every repetition code, in three groups. The same seed per count, so
// every benchmark and every run sees the same file.
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <random>

namespace BenchData {

inline const QDate kFirstDay(2010, 1, 1);
inline const int kYears = 20;
inline const QStringList kGroups{"GR00000001", "GR00000002", "GR00000003"};

inline void FillTermine(TSQLiteDatabase& db, int count)
{
    // Seeded from count, so a smaller file is not the first rows of a larger one.
    std::mt19937 random(4711 + count);
    // below(n) yields 0 to n-1 and needs a positive n.
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    // 2010-01-01 to 2030-01-01 is 7305 days, so starts fall from 2010-01-01 to 2029-12-31.
    const int days = int(kFirstDay.daysTo(kFirstDay.addYears(kYears)));
    const QString insert = QStringLiteral(
        "INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,Wochentage,Holidays,"
        "EndDatum,Fest,Status,Bezeichnung,Beschreibung,Farbe,Erinnerung,Tage) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    db.BeginTransaction();
    for (int i = 1; i <= count; ++i) {
        const QDate datum = kFirstDay.addDays(below(days));
        const bool allDay = below(10) == 0;
        // Quarter hours from 07:00 to 19:45, e.g. below(13)=12 and below(4)=3 give 19:45.
        const QString zeit = allDay ? QStringLiteral("00:00:00")
                                    : TimeToSQL(QTime(7 + below(13), below(4) * 15));
        const bool serie = below(10) == 0;
        const int code = serie ? 1 + below(8) : 0;
        QVariant wochentage;
        // Each weekday digit joins with chance one in three (picking 2 and 5 gives "25"); an empty
        // pick falls back to "3".
        if (code == 1) {
            QString digits;
            for (int d = 1; d <= 7; ++d)
                if (below(3) == 0)
                    digits += QString::number(d);
            wochentage = digits.isEmpty() ? QStringLiteral("3") : digits;
        }
        QVariant endDatum;
        if (serie && below(2) == 0)
            endDatum = DateToSQL(datum.addDays(30 + below(3 * 365)));
        // A braced list evaluates its below calls left to right, so adding or moving one changes
        // every later value and the files.
        db.ExecSQL(insert, {QStringLiteral("TM%1").arg(i, 8, 10, QLatin1Char('0')), kGroups.at(below(3)),
                            DateToSQL(datum), zeit, allDay ? 1 : 0, code, wochentage, below(4) == 0 ? 1 : 0,
                            endDatum, code == 8 && below(2) == 0 ? 1 : 0, below(5) == 0 ? 1 : 0,
                            QStringLiteral("Termin Nummer %1").arg(i),
                            QStringLiteral("Eine etwas längere Beschreibung des Termins %1").arg(i),
                            QStringLiteral("$00%1").arg(below(0x1000000), 6, 16, QLatin1Char('0')).toUpper(),
                            below(3) == 0 ? 1 : 0, below(8)});
    }
    db.Commit();
}

} // namespace BenchData
