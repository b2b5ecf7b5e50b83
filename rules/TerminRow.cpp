#include "rules/TerminRow.h"

#include "store/FormatSettings.h"
#include "store/SQLUtils.h"
#include "store/SQLiteTable3.h"

#include <array>
#include <optional>

namespace {

// Column names in the order of the fields of TTerminRow.
constexpr std::array<const char*, 16> kColumns{
    "TERMIN_ID", "GRUPPE_ID", "DATUM", "ZEIT", "GANZTAG", "INTERVALL", "WOCHENTAGE", "HOLIDAYS",
    "ENDDATUM", "FEST", "STATUS", "BEZEICHNUNG", "BESCHREIBUNG", "FARBE", "ERINNERUNG", "TAGE",
};

std::array<QString*, 16> Fields(TTerminRow& row)
{
    return {&row.Termin_ID, &row.Gruppe_ID, &row.Datum, &row.Zeit, &row.GanzTag, &row.Intervall,
            &row.Wochentage, &row.Holidays, &row.EndDatum, &row.Fest, &row.Status, &row.Bezeichnung,
            &row.Beschreibung, &row.Farbe, &row.Erinnerung, &row.Tage};
}

// The stored form "yyyy-mm-dd" read directly: the same date the general parse gives, without its
// cost on every row of a range. Nothing when the text does not start in that form.
std::optional<QDate> StoredDate(const QString& text)
{
    if (text.size() < 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return std::nullopt;
    int value[3] = {0, 0, 0};
    const int from[3] = {0, 5, 8};
    const int length[3] = {4, 2, 2};
    for (int part = 0; part < 3; ++part) {
        for (int i = from[part]; i < from[part] + length[part]; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value[part] = value[part] * 10 + (c.unicode() - u'0');
        }
    }
    // Year 0 and impossible days are no dates, as for the general parse.
    return QDate(value[0], value[1], value[2]);
}

} // namespace

std::vector<TTerminRow> ReadTerminRows(TSQLiteTable& table)
{
    std::vector<TTerminRow> rows;
    if (table.Eof())
        return rows;
    // Looked up once; a result without some column (another query, an old file) reads it empty.
    std::array<int, kColumns.size()> index{};
    const QStringList& columns = table.Columns();
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        index[i] = int(columns.indexOf(QLatin1String(kColumns[i])));

    rows.reserve(std::size_t(table.Count()));
    for (; !table.Eof(); table.Next()) {
        TTerminRow row;
        const auto fields = Fields(row);
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            if (index[i] >= 0)
                *fields[i] = table.FieldAsString(index[i]);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

bool IsFlagOn(const QString& text)
{
    return SQLFlag(text);
}

int RepetitionCode(const QString& intervall)
{
    return SQLToIntervall(intervall);
}

QDate ReadDatum(const QString& datum)
{
    if (datum.size() == 10) {
        if (const std::optional<QDate> stored = StoredDate(datum))
            return *stored;
    }
    QString display;
    QDate date;
    if (NormalizeDateStr(datum, display) && TryStrToDate(display, date))
        return date;
    return {};
}

QDate ReadEndDatum(const QString& endDatum)
{
    // Only the ten characters of the date count, whatever follows them.
    if (const std::optional<QDate> stored = StoredDate(endDatum))
        return *stored;
    const QString display = SQLDateToStr(endDatum);
    QDate date;
    if (!display.isEmpty() && TryStrToDate(display, date))
        return date;
    return {};
}

TColor ReadFarbe(const QString& farbe)
{
    return SQLToColor(farbe, 0);
}
