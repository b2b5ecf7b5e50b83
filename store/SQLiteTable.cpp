/*
 * Implements the in-memory result: the constructor brings names, types and rows into one shape,
 * and every read of the current row goes through checkedValue before it is converted to the
 * requested type.
 */
#include "store/SQLiteTable.h"

#include "store/FormatSettings.h"
#include "store/SQLiteException.h"
#include "store/Win1252.h"

TSQLiteTable::TSQLiteTable(const QStringList& columns, std::vector<TSQLiteColumnType> types,
                           std::vector<std::vector<TSQLiteValue>> rows)
    : FTypes(std::move(types)), FRows(std::move(rows))
{
    for (const QString& c : columns)
        FColumns << c.toUpper();
    // Types and rows are made to fit the column count: a missing type becomes Null, a short row is
    // padded with NULL values and a long row loses its extra values.
    FTypes.resize(FColumns.size(), TSQLiteColumnType::Null);
    for (auto& row : FRows)
        row.resize(FColumns.size());
}

TSQLiteColumnType TSQLiteTable::ColumnType(int index) const
{
    if (index < 0 || index >= ColCount())
        throw ESQLiteException(QStringLiteral("Field index out of range: %1").arg(index));
    return FTypes[std::size_t(index)];
}

void TSQLiteTable::Next()
{
    if (!Eof())
        ++FRow;
}

int TSQLiteTable::GetFieldIndex(const QString& name) const
{
    // This is checked before the name, so an empty result raises this message even for a column
    // that exists.
    if (FRows.empty())
        throw ESQLiteException(QStringLiteral("Field ") + name + QStringLiteral(" Not found. Empty dataset"));
    const int index = int(FColumns.indexOf(name.toUpper()));
    if (index < 0)
        throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name);
    return index;
}

const TSQLiteValue& TSQLiteTable::checkedValue(int index) const
{
    // The position is checked before the index, so past the end this message wins over a bad
    // index.
    if (Eof())
        throw ESQLiteException(QStringLiteral("Table is at End of File"));
    if (index < 0 || index >= ColCount())
        throw ESQLiteException(QStringLiteral("Field index out of range: %1").arg(index));
    return FRows[FRow][std::size_t(index)];
}

const TSQLiteValue& TSQLiteTable::FieldValue(int index) const
{
    return checkedValue(index);
}

QString TSQLiteTable::FieldAsString(int index) const
{
    const TSQLiteValue& v = checkedValue(index);
    if (const auto* i = std::get_if<qint64>(&v))
        return QString::number(*i);
    if (const auto* d = std::get_if<double>(&v))
        return FloatToStr(*d);
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    if (const auto* b = std::get_if<QByteArray>(&v))
        return FromWin1252(*b);
    return QString();
}

bool TSQLiteTable::FieldIsNull(int index) const
{
    return std::holds_alternative<std::monostate>(checkedValue(index));
}

qint64 TSQLiteTable::FieldAsInteger(int index) const
{
    const TSQLiteValue& v = checkedValue(index);
    if (const auto* i = std::get_if<qint64>(&v))
        return *i;
    // The conversion truncates toward zero: 3.9 gives 3, and -3.9 gives -3.
    if (const auto* d = std::get_if<double>(&v))
        return qint64(*d);
    // Spaces around the text are dropped first, so " 42 " gives 42 while "4x" gives 0; bytes and
    // NULL fall through to 0.
    if (const auto* s = std::get_if<QString>(&v))
        return s->trimmed().toLongLong();
    return 0;
}

double TSQLiteTable::FieldAsDouble(int index) const
{
    const TSQLiteValue& v = checkedValue(index);
    if (const auto* i = std::get_if<qint64>(&v))
        return double(*i);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<QString>(&v))
        return s->trimmed().toDouble();
    return 0.0;
}
