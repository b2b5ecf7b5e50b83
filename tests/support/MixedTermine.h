#pragma once
// A small appointment table that tells an index-driven reading from a plain one: many rows share
// a time (their order is then the stored order), series of every code, and the odd values other
// tools may have written (Intervall 9 or "x", broken end dates, lead times that are no number).
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <random>

inline void InsertMixedTermine(TSQLiteDatabase& db)
{
    db.ExecSQL(CreateTableTermineSQL());
    const QString insert = QStringLiteral(
        "INSERT INTO tab_termine (Termin_ID,Gruppe_ID,Datum,Zeit,GanzTag,Intervall,Wochentage,Holidays,"
        "EndDatum,Fest,Status,Bezeichnung,Farbe,Erinnerung,Tage) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    int number = 0;
    auto add = [&](const QVariant& datum, const QVariant& zeit, const QVariant& intervall, const QVariant& wochentage,
                   const QVariant& endDatum, const QVariant& tage, int status, int erinnerung, int gruppe) {
        ++number;
        db.ExecSQL(insert, {QStringLiteral("TM%1").arg(number, 8, 10, QLatin1Char('0')),
                            QStringLiteral("GR0000000%1").arg(gruppe), datum, zeit, number % 7 == 0 ? 1 : 0,
                            intervall, wochentage, number % 3 == 0 ? 1 : 0, endDatum, number % 2, status,
                            QStringLiteral("Termin %1").arg(number), QStringLiteral("$00112233"), erinnerung, tage});
    };

    // Later days first, all at a few times: an index on Datum would hand them over reversed.
    std::mt19937 random(815);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    const QDate first(2024, 1, 1);
    for (int i = 0; i < 400; ++i) {
        const QDate datum = first.addDays(700 - i * 7 / 4 - below(3));
        const QString zeit = QStringLiteral("%1:00:00").arg(8 + below(3), 2, 10, QLatin1Char('0'));
        const bool serie = below(4) == 0;
        const int code = serie ? 1 + below(8) : 0;
        const QVariant wochentage = code == 1 ? QVariant(QStringLiteral("135")) : QVariant();
        const QVariant end = serie && below(2) == 0 ? QVariant(datum.addDays(20 + below(200)).toString(Qt::ISODate))
                                                    : QVariant();
        add(datum.toString(Qt::ISODate), zeit, code, wochentage, end, below(10), below(4) == 0 ? 1 : 0,
            below(2), 1 + below(2));
    }

    // Odd rows, dated inside the span the tests walk.
    const QVariant null;
    const QStringList intervalle{QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("2.5"), QStringLiteral("-1")};
    for (const QString& intervall : intervalle)
        add(QStringLiteral("2024-06-12"), QStringLiteral("09:00:00"), intervall, null, null, 3, 0, 1, 1);
    add(QStringLiteral("2024-06-10"), QStringLiteral("09:00:00"), null, null, null, 3, 0, 1, 1);
    const QStringList ends{QString(), QStringLiteral("kaputt"), QStringLiteral("2024-6-1"), QStringLiteral("2024-05-01")};
    for (const QString& end : ends)
        add(QStringLiteral("2024-03-04"), QStringLiteral("09:00:00"), 2, null, end, 2, 0, 1, 1);
    const QVariantList tage{null, QStringLiteral("abc"), -3, 150, 5000, 2.5, 99, 100, QString()};
    for (const QVariant& t : tage) {
        add(QStringLiteral("2024-07-01"), QStringLiteral("09:00:00"), 0, null, null, t, 0, 1, 2);
        add(QStringLiteral("2024-10-20"), QStringLiteral("08:00:00"), 0, null, null, t, 0, 1, 2);
        add(QStringLiteral("2024-05-01"), QStringLiteral("08:00:00"), 5, null, null, t, 0, 1, 2);
    }
    add(QStringLiteral("garbage"), QStringLiteral("09:00:00"), 1, QStringLiteral("1234567"), null, 1, 0, 1, 1);
    add(QString(), QStringLiteral("09:00:00"), 0, null, null, 1, 0, 1, 1);
    add(QStringLiteral("2024-06-11"), null, 0, null, null, 1, 0, 1, 1);
    add(QStringLiteral("2024-06-11"), QStringLiteral("9:30"), 0, null, null, 1, 0, 1, 1);
    add(20240611, QStringLiteral("09:00:00"), 0, null, null, 1, 0, 1, 1);
}
