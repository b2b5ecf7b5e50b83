#pragma once
// A whole query result held in memory: upper-cased column names, one value type per column, all
// rows and a current-row position that starts at the first row. It owns no engine handle, so it
// may outlive the statement and be moved freely.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

enum class TSQLiteColumnType { Null, Integer, Float, Text, Blob };

// NULL, 64-bit integer, double, text or bytes.
using TSQLiteValue = std::variant<std::monostate, qint64, double, QString, QByteArray>;

class TSQLiteTable {
public:
    TSQLiteTable() = default;
    // `columns` are upper-cased here; every row must have one value per column.
    TSQLiteTable(const QStringList& columns, std::vector<TSQLiteColumnType> types,
                 std::vector<std::vector<TSQLiteValue>> rows);

    int Count() const { return int(FRows.size()); }
    int RowCount() const { return Count(); }
    int ColCount() const { return int(FColumns.size()); }
    const QStringList& Columns() const { return FColumns; }
    TSQLiteColumnType ColumnType(int index) const;

    // True when the current row is past the last row, at once for an empty result.
    bool Eof() const { return FRow >= FRows.size(); }
    // Moves to the following row; does nothing at the end.
    void Next();
    void MoveFirst() { FRow = 0; }
    int Row() const { return int(FRow); }

    // Position of the column, compared after upper-casing the name. Raises "Field " + name
    // + " Not found. Empty dataset" when the result has no rows, and "Field not found in dataset: "
    // + name for an unknown name.
    int GetFieldIndex(const QString& name) const;

    // The current row's value as text: NULL gives the empty text, an integer its digits, a float
    // its text with the process-wide decimal separator, bytes their Windows-1252 reading.
    // Raises "Table is at End of File" past the last row.
    QString FieldAsString(int index) const;
    QString FieldAsString(const QString& name) const { return FieldAsString(GetFieldIndex(name)); }
    bool FieldIsNull(int index) const;
    // Integers and numeric texts as numbers; NULL and other texts give 0.
    qint64 FieldAsInteger(int index) const;
    double FieldAsDouble(int index) const;
    const TSQLiteValue& FieldValue(int index) const;

private:
    const TSQLiteValue& checkedValue(int index) const;

    QStringList FColumns;
    std::vector<TSQLiteColumnType> FTypes;
    std::vector<std::vector<TSQLiteValue>> FRows;
    std::size_t FRow = 0;
};
