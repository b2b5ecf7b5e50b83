#include "rules/TerminSearch.h"

#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

bool SearchTermine(TSQLiteDatabase& db, TTerminItems& Items, const QString& word, TSearchColumn column)
{
    FreeListObjects(Items);
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty() || !db.TableExists(QStringLiteral("tab_termine")))
        return false;
    const QString name =
        column == TSearchColumn::Bezeichnung ? QStringLiteral("Bezeichnung") : QStringLiteral("Beschreibung");
    // The word is bound, so quotes cannot break the statement; it goes to the engine in the same
    // code page as the stored texts, so "ä" finds "ä" and not "Ä", as LIKE compares the bytes.
    TSQLiteTable table = db.GetTable(JoinSQLLines({QStringLiteral("SELECT * FROM tab_termine "),
                                                   QStringLiteral("WHERE (%1 LIKE ?)").arg(name),
                                                   QStringLiteral("ORDER BY Datum,Zeit")}),
                                     {QLatin1Char('%') + trimmed + QLatin1Char('%')});
    TTerminItems items;
    for (const TTerminRow& row : ReadTerminRows(table)) {
        TTerminItem item;
        item.Text = SQLDateToStr(row.Datum) + QLatin1Char(' ') + SQLTimeToStr(row.Zeit) + QStringLiteral("  ")
                    + row.Bezeichnung;
        item.Data.Termin_ID = row.Termin_ID;
        item.Data.Intervall = SQLToIntervall(row.Intervall);
        item.Data.Erinnerung = SQLFlag(row.Erinnerung);
        item.Data.Farbe = SQLToColor(row.Farbe, 0);
        item.Data.Status = SQLFlag(row.Status);
        items.push_back(std::move(item));
    }
    Items = std::move(items);
    return true;
}
