/*
 * Checks that the appointment indexes are created without touching any table definition, that
 * repeated calls are harmless, that the indexes are seen from a second connection, and that an
 * index with the right name on the wrong columns is not taken for one of them. The last test walks
 * ForEachRow and GetTable over the same query in step and requires identical strings for every
 * field.
 */
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "store/TerminIndexes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Sorting by name makes two calls comparable as lists.
QStringList SchemaTexts(TSQLiteDatabase& db, const QString& type)
{
    QStringList texts;
    db.ForEachRow(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = ? ORDER BY name"), {type},
                  [&texts](const TSQLiteRow& row) { texts << row.FieldAsString(0); });
    return texts;
}
} // namespace

TEST(TerminIndexes, CreatedOnceBesideUnchangedTables)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("Dizavove.dbs"));
    {
        TSQLiteDatabase db(file);
        EXPECT_FALSE(CreateMissingTerminIndexes(db)); // no tab_termine yet
        ASSERT_TRUE(CreateTables(db));
        const QStringList tables = SchemaTexts(db, QStringLiteral("table"));
        EXPECT_FALSE(HasTerminIndexes(db));
        EXPECT_TRUE(CreateMissingTerminIndexes(db));
        // A second call on a database that already has the indexes still succeeds.
        EXPECT_TRUE(CreateMissingTerminIndexes(db));
        EXPECT_TRUE(HasTerminIndexes(db));
        // Identical CREATE TABLE texts show that only indexes were added and no table was rebuilt.
        EXPECT_EQ(SchemaTexts(db, QStringLiteral("table")), tables);
        EXPECT_EQ(SchemaTexts(db, QStringLiteral("index")).size(), TerminIndexSQL().size() + 2); // + the two keys
    }
    // Another connection (the reminder program) sees them; nothing else changed.
    TSQLiteDatabase other(file);
    EXPECT_TRUE(HasTerminIndexes(other));
}

TEST(TerminIndexes, AnIndexOfTheSameNameOnOtherColumnsDoesNotCount)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    db.ExecSQL(CreateTableTermineSQL());
    db.ExecSQL(QStringLiteral("CREATE INDEX idx_termine_datum ON tab_termine (Datum)"));
    // The call still succeeds, yet the index is not counted because HasTerminIndexes checks the
    // columns as well as the name.
    EXPECT_TRUE(CreateMissingTerminIndexes(db));
    EXPECT_FALSE(HasTerminIndexes(db));
}

TEST(SQLiteRowReader, ReadsEveryValueAsTheTableDoes)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    db.ExecSQL(QStringLiteral("CREATE TABLE t (a INTEGER, b TINYINT, c VARCHAR(5), d DATE, e REAL, f BLOB)"));
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (7, '1', 'Gr\xfc\xdf', '2024-01-02', 2.5, x'80')"));
    // Values here have a different class from the declared type, such as '' in an INTEGER column
    // and 12 in a VARCHAR column, so the two readers must convert them the same way.
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES ('', NULL, 12, 3.25, NULL, 'z')"));
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES ('abc', 2.5, NULL, NULL, 'x', NULL)"));
    // Column g is computed rather than stored, so it has no declared type at all.
    const QString sql = QStringLiteral("SELECT *, a || 'x' AS g FROM t");
    TSQLiteTable table = db.GetTable(sql);
    int rows = 0;
    db.ForEachRow(sql, {}, [&](const TSQLiteRow& row) {
        ASSERT_FALSE(table.Eof());
        EXPECT_EQ(row.Columns(), table.Columns());
        for (int c = 0; c < row.ColCount(); ++c)
            EXPECT_EQ(row.FieldAsString(c), table.FieldAsString(c)) << "row " << rows << " column " << c;
        // The table cursor is advanced once per callback, which keeps both readers on the same
        // row.
        table.Next();
        ++rows;
    });
    EXPECT_EQ(rows, 3);
    // An error in preparing the statement surfaces as ESQLiteException, not as an empty walk.
    EXPECT_THROW(db.ForEachRow(QStringLiteral("SELECT * FROM missing"), {}, [](const TSQLiteRow&) {}),
                 ESQLiteException);
}
