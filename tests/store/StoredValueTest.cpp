// Values kept in memory sort as the engine sorts them, and the data version tells every change.
#include "store/SQLiteTable3.h"
#include "store/StoredValue.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

struct TRead {
    qint64 RowID;
    TStoredValue Value;
};

std::vector<TRead> ReadAll(TSQLiteDatabase& db, const QString& sql)
{
    std::vector<TRead> rows;
    db.ForEachRow(sql, {}, [&](const TSQLiteRow& row) { rows.push_back({row.Value(0).Integer, row.Value(1)}); });
    return rows;
}

} // namespace

// Inserts values of every storage class into an untyped column and checks two things: that a
// stable sort by CompareStoredValues, with ties broken by rowid, gives the same order as the
// engine's ORDER BY v, rowid, and that comparing each value against a date text agrees with the
// engine's own v <= ? result.
TEST(StoredValue, SortsAsTheEngineOrdersMixedValues)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // No declared type: every value keeps the class it was written with.
    db.ExecSQL(QStringLiteral("CREATE TABLE t (v)"));
    // 2^53 is where doubles stop holding every integer, so big + 1 and double(big) are only
    // ordered correctly by an exact integer-against-real comparison.
    const qint64 big = qint64(1) << 53;
    // The trailing NULL, 3 and "a" repeat earlier values, so the rowid tie-break decides their
    // order; 9.3e18 lies beyond the qint64 range.
    const QVariantList values{
        QVariant(), 3, -5, 0, big + 1, big, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
        2.5, -0.5, 3.0, double(big), 9.3e18, -9.3e18, 1e300, -1e300, 2.999999, 3.000001,
        QStringLiteral(""), QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("b"), QStringLiteral("B"),
        QStringLiteral("ä"), QStringLiteral("10"), QStringLiteral("09:00:00"), QStringLiteral("9:30"),
        QByteArray("\x01\x02", 2), QByteArray(), QByteArray("a"), QVariant(), 3, QStringLiteral("a"),
    };
    for (const QVariant& v : values)
        db.ExecSQL(QStringLiteral("INSERT INTO t (v) VALUES (?)"), {v});
    // The engine keeps a zero-length blob as such; a text written as "" too.
    const std::vector<TRead> engine = ReadAll(db, QStringLiteral("SELECT rowid, v FROM t ORDER BY v, rowid"));
    // Read in stored order and sorted below, so the result depends on CompareStoredValues alone.
    std::vector<TRead> ours = ReadAll(db, QStringLiteral("SELECT rowid, v FROM t"));
    // Checked before the loop so that indexing ours and engine by position stays in range.
    ASSERT_EQ(engine.size(), values.size());
    std::stable_sort(ours.begin(), ours.end(), [](const TRead& a, const TRead& b) {
        const int c = CompareStoredValues(a.Value, b.Value);
        return c != 0 ? c < 0 : a.RowID < b.RowID;
    });
    for (std::size_t i = 0; i < engine.size(); ++i)
        EXPECT_EQ(ours[i].RowID, engine[i].RowID) << "position " << i;

    // Comparisons against a date text as the range conditions make them.
    const TStoredValue date = TStoredValue::Text("2024-06-30");
    for (const TRead& r : ours) {
        // The engine evaluates the same comparison for the one row, with the date bound as a text
        // parameter.
        const TSQLiteTable engineSays = db.GetTable(QStringLiteral("SELECT v <= ? FROM t WHERE rowid = ?"),
                                                    {QStringLiteral("2024-06-30"), r.RowID});
        const QString expected = engineSays.FieldAsString(0);
        SCOPED_TRACE(r.RowID);
        // A comparison with NULL yields SQL NULL, which reads back as an empty string rather than
        // "0".
        if (r.Value.IsNull())
            EXPECT_TRUE(expected.isEmpty());
        else
            EXPECT_EQ(CompareStoredValues(r.Value, date) <= 0 ? QStringLiteral("1") : QStringLiteral("0"), expected);
    }
}

// Reads must leave the data version alone, while every write or schema change, whether from this
// connection or another one, must alter it.
TEST(StoredValue, DataVersionChangesWithEveryWriteAndEveryConnection)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("daten.dbs"));
    TSQLiteDatabase db(file);
    db.ExecSQL(QStringLiteral("CREATE TABLE t (v)"));
    TSQLiteDatabase::TDataVersion version = db.DataVersion();
    EXPECT_EQ(db.DataVersion(), version) << "reading changes nothing";
    db.GetTable(QStringLiteral("SELECT * FROM t"));
    EXPECT_EQ(db.DataVersion(), version);

    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (1)"));
    EXPECT_FALSE(db.DataVersion() == version) << "own write";
    version = db.DataVersion();

    {
        // The inner block closes the other connection before db is asked again.
        TSQLiteDatabase other(file);
        other.ExecSQL(QStringLiteral("UPDATE t SET v = 2"));
    }
    EXPECT_FALSE(db.DataVersion() == version) << "another connection's write";
    version = db.DataVersion();

    {
        TSQLiteDatabase other(file);
        other.ExecSQL(QStringLiteral("CREATE INDEX i ON t (v)"));
    }
    EXPECT_FALSE(db.DataVersion() == version) << "another connection's schema change";
    version = db.DataVersion();

    db.ExecSQL(QStringLiteral("DROP INDEX i"));
    EXPECT_FALSE(db.DataVersion() == version) << "own schema change";

    TSQLiteDatabase again(file);
    // A fresh connection reports a different version even though nothing was written in between.
    EXPECT_FALSE(again.DataVersion() == db.DataVersion()) << "another connection to the same file";
}
