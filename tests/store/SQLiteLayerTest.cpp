/*
 * Tests for the SQLite wrapper: TSQLiteDatabase runs statements and queries with bound parameters,
 * TSQLiteTable holds a query result with a row cursor, and failures arrive as ESQLiteException
 * carrying a code and a message. Text crosses the layer in a single-byte code page in both
 * directions, for bound values and for literal SQL text alike. Reads depend on the declared column
 * type and on the process-wide decimal separator, so a result's field text comes from both the
 * schema and that global. The file tests cover transaction rules, opening of missing or corrupt
 * files, and sharing one file between connections.
 */
#include "store/FormatSettings.h"
#include "store/SQLiteTable3.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <iterator>
#include <limits>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
// A file that cannot be opened yields an empty array, so comparing a missing file with expected
// bytes fails rather than throwing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes a reused path hold exactly these bytes; as gtest's ASSERT_* returns from this
// void helper only, the calling test goes on after a failure here.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// An empty result gives the marker text instead of calling FieldAsString, which throws at end of
// file, so a missing row shows up as a readable mismatch.
QString firstField(TSQLiteDatabase& db, const QString& sql, const QVariantList& params = {})
{
    const TSQLiteTable t = db.GetTable(sql, params);
    return t.Eof() ? QStringLiteral("<no row>") : t.FieldAsString(0);
}

// gtest builds a new fixture for every test, so each test starts with its own empty in-memory
// database holding table t.
class SQLiteLayer : public ::testing::Test {
protected:
    TSQLiteDatabase db{QStringLiteral(":memory:")};
    void SetUp() override { db.ExecSQL(QStringLiteral("CREATE TABLE t (id INTEGER, name VARCHAR(50))")); }
};
} // namespace

TEST_F(SQLiteLayer, TextsAreStoredAsWindows1252Bytes)
{
    // Each row names a case, the text to bind, the hex of the bytes SQLite then holds, and the
    // text read back; readBack differs from text only where a character has no single-byte form.
    struct Row {
        const char* name;
        QString text;
        QString hex;
        QString readBack;
    } rows[] = {
        {"umlauts and sharp s", QStringLiteral("Müßiggang"), QStringLiteral("4DFCDF69676761 6E67").remove(' '),
         QStringLiteral("Müßiggang")},
        {"euro sign from the 0x80 block", QStringLiteral("5 €"), QStringLiteral("352080"), QStringLiteral("5 €")},
        {"outside the code page", QStringLiteral("a\u0101b"), QStringLiteral("613F62"), QStringLiteral("a?b")},
        {"outside the basic plane is one character", QStringLiteral("x\U0001F600y"), QStringLiteral("783F79"),
         QStringLiteral("x?y")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing t keeps exactly one row, so firstField reads the row of this case.
        db.ExecSQL(QStringLiteral("DELETE FROM t"));
        db.ExecSQL(QStringLiteral("INSERT INTO t (id, name) VALUES (1, ?)"), {row.text});
        // hex() shows the stored bytes themselves, which proves one byte per character; the
        // character outside the basic plane is two UTF-16 units in QString but still becomes one
        // byte.
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT hex(name) FROM t")), row.hex);
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT name FROM t")), row.readBack);
        // Literal text in the SQL goes the same way.
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT hex('") + row.text + QStringLiteral("')")), row.hex);
    }
}

TEST_F(SQLiteLayer, BoundValuesAreStoredExactly)
{
    // The values hold double and single quotes, LIKE wildcards, a backslash and a null QString;
    // binding must pass all of them through without escaping.
    const QString values[] = {QStringLiteral("Bezeichnung"), QStringLiteral("Sag \"Hallo\""),
                              QStringLiteral("100% 'sicher'"), QStringLiteral("_%\\"), QString()};
    int id = 0;
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        // The pre-increment inside the list gives ids 1 to 5, one per value, so the id lookup
        // finds only this row.
        db.ExecSQL(QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"), {++id, v});
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT name FROM t WHERE id = ?"), {id}), v);
        // Counting one row also shows that a null QString is not bound as SQL NULL, since name =
        // NULL would match nothing.
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT COUNT(*) FROM t WHERE name = ?"), {v}), QStringLiteral("1"));
    }
    // An invalid QVariant, unlike a null QString, stores SQL NULL, which FieldIsNull reports and
    // FieldAsString reads as an empty string.
    db.ExecSQL(QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"), {99, QVariant()});
    const TSQLiteTable t = db.GetTable(QStringLiteral("SELECT name FROM t WHERE id = 99"));
    ASSERT_EQ(t.Count(), 1);
    EXPECT_TRUE(t.FieldIsNull(0));
    EXPECT_EQ(t.FieldAsString(0), QString());
}

TEST_F(SQLiteLayer, WrongParameterCountIsRefused)
{
    // Too few values is refused before anything runs, so the count below stays 0.
    EXPECT_THROW(db.ExecSQL(QStringLiteral("INSERT INTO t (id, name) VALUES (?, ?)"), {1}), ESQLiteException);
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT COUNT(*) FROM t")), QStringLiteral("0"));
    // Queries check the count the same way.
    try {
        db.GetTable(QStringLiteral("SELECT ? + ?"), {1, 2, 3});
        FAIL() << "three values bound to two placeholders";
    } catch (const ESQLiteException& e) {
        // The message gives both counts, then a carriage return and the SQL in double quotes.
        EXPECT_EQ(e.Message(), QStringLiteral("Wrong number of SQL parameters (3 given, 2 expected).\r\"SELECT ? + ?\""));
    }
}

TEST_F(SQLiteLayer, ColumnTypesFollowTheDeclaration)
{
    db.ExecSQL(QStringLiteral("CREATE TABLE v (i INTEGER, b BOOLEAN, r REAL, tiny TINYINT, d DATE, c VARCHAR(10))"));
    // Each value is stored against its column's declaration: text into the INTEGER column, a
    // number into the VARCHAR column.
    db.ExecSQL(QStringLiteral("INSERT INTO v VALUES ('x', 1, 1.5, 7, '2016-04-30', 12)"));
    const TSQLiteTable t = db.GetTable(QStringLiteral("SELECT i, b, r, tiny, d, c, 2.5 AS e, NULL AS n FROM v"));
    ASSERT_EQ(t.Count(), 1);
    EXPECT_EQ(t.ColumnType(0), TSQLiteColumnType::Integer);
    EXPECT_EQ(t.FieldAsString(0), QStringLiteral("0")); // a text in an integer column reads 0
    EXPECT_EQ(t.ColumnType(1), TSQLiteColumnType::Integer);
    EXPECT_EQ(t.ColumnType(2), TSQLiteColumnType::Float);
    // Floats are formatted with the process-wide decimal separator, a comma unless changed.
    EXPECT_EQ(t.FieldAsString(2), QStringLiteral("1,5"));
    // TINYINT and DATE declarations are reported as Text, while INTEGER and BOOLEAN count as
    // Integer.
    EXPECT_EQ(t.ColumnType(3), TSQLiteColumnType::Text);
    EXPECT_EQ(t.FieldAsString(3), QStringLiteral("7"));
    EXPECT_EQ(t.ColumnType(4), TSQLiteColumnType::Text);
    EXPECT_EQ(t.FieldAsString(5), QStringLiteral("12"));
    // An expression has no declared type, so its kind follows the value: 2.5 reads as Float and
    // NULL as a null field.
    EXPECT_EQ(t.ColumnType(6), TSQLiteColumnType::Float);
    EXPECT_EQ(t.FieldAsString(6), QStringLiteral("2,5"));
    EXPECT_TRUE(t.FieldIsNull(7));
    // Column names come back upper-cased, aliases included.
    EXPECT_EQ(t.Columns(), QStringList({"I", "B", "R", "TINY", "D", "C", "E", "N"}));
}

TEST_F(SQLiteLayer, EveryByteReadsAsItsCodePageCharacter)
{
    // Stored bytes straight from the file: the 0x80..0x9F block between plain runs, at the start
    // and the end, so every position of a mended character is covered.
    struct Row {
        const char* name;
        const char* hex;
        QString text;
    } rows[] = {
        {"plain", "54657374", QStringLiteral("Test")},
        {"block at both ends", "80414E9F", QStringLiteral("\u20ACAN\u0178")},
        {"undefined bytes stay control characters", "8161818D8F909D",
         QStringLiteral("\u0081a\u0081\u008D\u008F\u0090\u009D")},
        {"Latin-1 part", "E4F6FCC4DFA0FF", QStringLiteral("äöüÄß\u00A0ÿ")},
        {"quotes in a longer text", "5369652073616774209348616C6C6F9420756E6420676568742E",
         QStringLiteral("Sie sagt \u201CHallo\u201D und geht.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        db.ExecSQL(QStringLiteral("DELETE FROM t"));
        // Casting a blob literal stores raw bytes without going through the text conversion, so
        // the read alone is under test.
        db.ExecSQL(QStringLiteral("INSERT INTO t (id, name) VALUES (1, CAST(x'%1' AS TEXT))")
                       .arg(QString::fromLatin1(row.hex)));
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT name FROM t")), row.text);
        // Read back and written again, the bytes are the same.
        EXPECT_EQ(firstField(db, QStringLiteral("SELECT hex(?)"), {row.text}), QString::fromLatin1(row.hex));
    }
}

TEST_F(SQLiteLayer, IntegersInTextColumnsReadAsTheEngineWritesThem)
{
    db.ExecSQL(QStringLiteral("CREATE TABLE n (tiny TINYINT, c VARCHAR(10))"));
    // The extreme 64-bit values check that no digits are lost or rounded on the way to text.
    const qint64 values[] = {0, 1, -7, 255, 20200101, std::numeric_limits<qint64>::min(),
                             std::numeric_limits<qint64>::max()};
    for (qint64 v : values)
        db.ExecSQL(QStringLiteral("INSERT INTO n VALUES (?, ?)"), {v, v});
    // The third column is SQLite's own text for the same value, used as the expected result.
    TSQLiteTable t = db.GetTable(QStringLiteral("SELECT tiny, c, CAST(tiny AS TEXT) FROM n"));
    ASSERT_EQ(t.Count(), int(std::size(values)));
    for (; !t.Eof(); t.Next()) {
        // Row() labels a failure with the cursor position.
        SCOPED_TRACE(t.Row());
        // TINYINT is read as Text, yet the integer still comes back with the engine's digits.
        EXPECT_EQ(t.ColumnType(0), TSQLiteColumnType::Text);
        EXPECT_EQ(t.FieldAsString(0), t.FieldAsString(2));
        EXPECT_EQ(t.FieldAsString(1), t.FieldAsString(2));
    }
}

TEST_F(SQLiteLayer, FloatsReadWithTheProcessWideDecimalSeparator)
{
    // A copy of the current settings is kept so that only the separator changes and the rest can
    // be restored.
    const TFormatSettings saved = FormatSettings();
    TFormatSettings dot = saved;
    dot.DecimalSeparator = QLatin1Char('.');
    SetFormatSettings(dot);
    const QString withDot = firstField(db, QStringLiteral("SELECT 2.5"));
    // Restoring before the checks means the later reads, and later tests, run with the saved
    // separator.
    SetFormatSettings(saved);
    EXPECT_EQ(withDot, QStringLiteral("2.5"));
    // The same query now gives a comma, so the separator is read on every fetch, not fixed when a
    // table is built.
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT 2.5")), QStringLiteral("2,5"));
    // A large float is written with an upper-case E exponent and no decimal part.
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT 1e20")), QStringLiteral("1E20"));
}

TEST_F(SQLiteLayer, ResultTableNavigationAndFieldErrors)
{
    TSQLiteTable empty = db.GetTable(QStringLiteral("SELECT id, name FROM t"));
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(empty.Eof());
    try {
        // On an empty result the lookup fails even for a column the query has, with its own
        // message.
        empty.GetFieldIndex(QStringLiteral("name"));
        FAIL() << "no error";
    } catch (const ESQLiteException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field name Not found. Empty dataset"));
    }

    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (1, 'a'), (2, 'b')"));
    TSQLiteTable t = db.GetTable(QStringLiteral("SELECT id, name FROM t ORDER BY id"));
    // Name lookup ignores case: "Name" finds column 1.
    EXPECT_EQ(t.GetFieldIndex(QStringLiteral("Name")), 1);
    try {
        t.GetFieldIndex(QStringLiteral("Datum"));
        FAIL() << "no error";
    } catch (const ESQLiteException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field not found in dataset: Datum"));
    }
    QStringList seen;
    for (; !t.Eof(); t.Next())
        seen << t.FieldAsString(QStringLiteral("name"));
    EXPECT_EQ(seen, QStringList({"a", "b"}));
    t.Next(); // does nothing at the end
    EXPECT_TRUE(t.Eof());
    try {
        t.FieldAsString(0);
        FAIL() << "no error";
    } catch (const ESQLiteException& e) {
        // Reading a field past the last row throws rather than returning an empty value.
        EXPECT_EQ(e.Message(), QStringLiteral("Table is at End of File"));
    }
}

TEST_F(SQLiteLayer, EngineErrorsCarryTheSqlAndTheEngineMessage)
{
    struct Row {
        const char* name;
        bool query;
        QString sql;
        QString expected;
    } rows[] = {
        {"exec prepare", false, QStringLiteral("INSERT INTO nix VALUES (1)"),
         QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r"
                        "\"INSERT INTO nix VALUES (1)\": no such table: nix")},
        {"query prepare", true, QStringLiteral("SELECT * FROM nix"),
         QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r"
                        "\"SELECT * FROM nix\": no such table: nix")},
        {"query step", true, QStringLiteral("SELECT abs(-9223372036854775807 - 1)"),
         QStringLiteral("Could not retrieve data.\rError [1]: SQL error or missing database.\r"
                        "\"SELECT abs(-9223372036854775807 - 1)\": integer overflow")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            if (row.query)
                db.GetTable(row.sql);
            else
                db.ExecSQL(row.sql);
            FAIL() << "no error";
        } catch (const ESQLiteException& e) {
            EXPECT_EQ(e.Message(), row.expected);
            // All three rows carry the engine's generic error code 1.
            EXPECT_EQ(e.ErrorCode(), 1);
        }
    }
    db.ExecSQL(QStringLiteral("CREATE TABLE u (id INTEGER PRIMARY KEY)"));
    db.ExecSQL(QStringLiteral("INSERT INTO u VALUES (1)"));
    try {
        db.ExecSQL(QStringLiteral("INSERT INTO u VALUES (1)"));
        FAIL() << "no error";
    } catch (const ESQLiteException& e) {
        // Only the prefix is compared, as the engine's message goes on to name the column;
        // failures in exec's step phase use a different stage text from prepare failures.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Error executing SQL statement.\rError [19]: Abort due to constraint violation.\r"
            "\"INSERT INTO u VALUES (1)\": UNIQUE constraint failed")))
            << e.what();
    }
}

TEST_F(SQLiteLayer, TableExistsIgnoresCase)
{
    db.ExecSQL(QStringLiteral("CREATE TABLE tab_gruppen (x)"));
    EXPECT_TRUE(db.TableExists(QStringLiteral("tab_Gruppen")));
    EXPECT_TRUE(db.TableExists(QStringLiteral("TAB_GRUPPEN")));
    EXPECT_FALSE(db.TableExists(QStringLiteral("tab_termine")));
    // A name holding quotes is matched as a literal table name, so it finds nothing.
    EXPECT_FALSE(db.TableExists(QStringLiteral("tab_gruppen' OR '1'='1")));
}

TEST_F(SQLiteLayer, SecondBeginRaisesTransactionAlreadyOpen)
{
    db.BeginTransaction();
    try {
        // The refused second begin leaves the first transaction open, which the insert and Commit
        // below then use.
        db.BeginTransaction();
        FAIL() << "no error";
    } catch (const ESQLiteException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Transaction already open"));
    }
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (1, 'a')"));
    db.Commit();
    EXPECT_FALSE(db.IsTransactionOpen());
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT COUNT(*) FROM t")), QStringLiteral("1"));
}

TEST_F(SQLiteLayer, FailedStatementRollsTheTransactionBack)
{
    db.BeginTransaction();
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (1, 'half')"));
    // A failing statement inside a transaction rolls the whole transaction back, so the earlier
    // 'half' row goes with it.
    EXPECT_THROW(db.ExecSQL(QStringLiteral("INSERT INTO nix VALUES (1)")), ESQLiteException);
    EXPECT_FALSE(db.IsTransactionOpen());
    // The next write works and the half-done one is gone.
    db.BeginTransaction();
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (2, 'next')"));
    db.Commit();
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT group_concat(name) FROM t")), QStringLiteral("next"));
}

TEST_F(SQLiteLayer, TransactionScopeRollsBackUnlessCommitted)
{
    {
        // A transaction object left without Commit rolls back when destroyed, here by scope end
        // and below by the thrown exception.
        TSQLiteTransaction tx(db);
        db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (1, 'dropped')"));
    }
    EXPECT_FALSE(db.IsTransactionOpen());
    try {
        TSQLiteTransaction tx(db);
        db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (2, 'dropped too')"));
        db.ExecSQL(QStringLiteral("INSERT INTO nix VALUES (1)"));
        tx.Commit();
    } catch (const ESQLiteException&) {
    }
    {
        TSQLiteTransaction tx(db);
        db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (3, 'kept')"));
        tx.Commit();
    }
    // Only the committed third scope leaves a row, so group_concat yields that single name.
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT group_concat(name) FROM t")), QStringLiteral("kept"));
}

TEST(SQLiteOpen, MissingFileIsCreatedInFolderWithBlankAndUmlaut)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    // The blank and the umlaut check that the path reaches the file system intact.
    const QString path = dir.file(QStringLiteral("Neue Datei ä.dbs"));
    {
        // Opening a path that does not exist creates the database file there.
        TSQLiteDatabase db(path);
        db.ExecSQL(QStringLiteral("CREATE TABLE t (x)"));
    }
    ASSERT_TRUE(QFile::exists(path));
    TSQLiteDatabase again(path);
    EXPECT_TRUE(again.TableExists(QStringLiteral("t")));
}

TEST(SQLiteOpen, FilesThatAreNoDatabaseAreRefusedUntouched)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.file(QStringLiteral("gut.dbs"));
    {
        TSQLiteDatabase db(good);
        db.ExecSQL(QStringLiteral("CREATE TABLE t (x VARCHAR(200))"));
        // 200 rows of 150 characters make a file well above the 8192 bytes checked below, so
        // halving it cuts through its pages.
        TSQLiteTransaction tx(db);
        for (int i = 0; i < 200; ++i)
            db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (?)"), {QString(150, QLatin1Char('x'))});
        tx.Commit();
    }
    const QByteArray database = readFile(good);
    // At this size the half cut is well past the header, while the 60-byte cut ends inside it.
    ASSERT_GT(database.size(), 8192);

    struct Row {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"text file", QByteArray("Termine, bitte nicht überschreiben\n").repeated(40)},
        {"database cut to half", database.left(database.size() / 2)},
        {"database cut inside the header", database.left(60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every case reuses one path; writeFile truncates it first.
        const QString path = dir.file(QStringLiteral("kaputt ö.dbs"));
        writeFile(path, row.bytes);
        try {
            TSQLiteDatabase db(path);
            FAIL() << "opened";
        } catch (const ESQLiteException& e) {
            // The message starts with the quoted path; the engine's reason follows the colon and
            // is not compared.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Failed to open database \"") + path + "\" : "))
                << e.what();
        }
        // A refused open must not repair or rewrite the file: the bytes must be exactly those
        // written.
        EXPECT_EQ(readFile(path), row.bytes);
    }
}

// The connection's settings (page cache, no per-call lock) are its own: reading writes nothing
// to the file, and what the other program writes is seen on the next read, cache or not.
TEST(SQLiteOpen, ReadingLeavesTheFileAsItIsAndSeesOtherWriters)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.file(QStringLiteral("Dizavove.dbs"));
    {
        // Written with the engine's defaults, as by the other program.
        sqlite3* raw = nullptr;
        // The raw engine API with default settings stands for the other program that writes the
        // file.
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        // The recursive CTE inserts ids 0 to 499, each with a 150-character name.
        const int rc = sqlite3_exec(raw,
                                    "CREATE TABLE t (id INTEGER, name VARCHAR(200));"
                                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 499)"
                                    " INSERT INTO t SELECT i, printf('%.150c', 'x') FROM n;",
                                    nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    // The byte copy taken before reading is compared after the reader is closed.
    const QByteArray before = readFile(path);
    {
        TSQLiteDatabase reader(path);
        EXPECT_EQ(reader.GetTable(QStringLiteral("SELECT * FROM t")).Count(), 500);
        EXPECT_TRUE(reader.TableExists(QStringLiteral("t")));
    }
    EXPECT_EQ(readFile(path), before);
    // No WAL or rollback journal file may be left behind by a pure read.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));

    TSQLiteDatabase reader(path);
    TSQLiteDatabase other(path);
    const QString sum = QStringLiteral("SELECT sum(id) FROM t");
    // The ids 0 to 499 sum to 499 × 500 / 2 = 124750.
    EXPECT_EQ(firstField(reader, sum), QStringLiteral("124750"));
    other.ExecSQL(QStringLiteral("UPDATE t SET id = id + 1 WHERE id = 499"));
    // Raising id 499 to 500 adds one, giving 124751, so the change by the other connection is seen
    // without reopening.
    EXPECT_EQ(firstField(reader, sum), QStringLiteral("124751"));
    other.ExecSQL(QStringLiteral("DELETE FROM t WHERE id < 100"));
    // Deleting ids 0 to 99 leaves 400 of the 500 rows.
    EXPECT_EQ(reader.GetTable(QStringLiteral("SELECT * FROM t")).Count(), 400);
}

TEST(SQLiteOpen, LockedDatabaseFailsWithTheBusyErrorWithoutTimeout)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.file(QStringLiteral("Dizavove.dbs"));
    TSQLiteDatabase writer(path);
    writer.ExecSQL(QStringLiteral("CREATE TABLE t (x)"));
    TSQLiteDatabase reader(path);
    // The exclusive lock, started with plain SQL, keeps the second connection from reading.
    writer.ExecSQL(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        reader.GetTable(QStringLiteral("SELECT * FROM t"));
        FAIL() << "read through an exclusive lock";
    } catch (const ESQLiteException& e) {
        // Code 5 is the engine's busy error, raised at once as no busy timeout is set.
        EXPECT_EQ(e.ErrorCode(), 5);
        // Prepared already or not: the error says the file is locked, with the statement.
        EXPECT_EQ(e.Message(), QStringLiteral("Could not prepare SQL statement.\rError [5]: The database file is "
                                              "locked.\r\"SELECT * FROM t\": database is locked"));
    }
    // After the writer's rollback the lock is gone and the reader sees the empty table.
    writer.Rollback();
    EXPECT_EQ(reader.GetTable(QStringLiteral("SELECT * FROM t")).Count(), 0);
}

TEST(SQLiteOpen, UmlautsAreSingleBytesInTheFile)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.file(QStringLiteral("Termine ü.dbs"));
    {
        TSQLiteDatabase db(path);
        db.ExecSQL(QStringLiteral("CREATE TABLE t (name VARCHAR(50))"));
        db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("Müßiggang")});
    }
    const QByteArray bytes = readFile(path);
    // The word must be in the file as single bytes, one per umlaut and per sharp s.
    EXPECT_TRUE(bytes.contains(QByteArray("M\xFC\xDFiggang")));
    // Its UTF-8 form must not be there, so the file holds no second encoding.
    EXPECT_FALSE(bytes.contains(QStringLiteral("Müßiggang").toUtf8()));
    TSQLiteDatabase db(path);
    EXPECT_EQ(firstField(db, QStringLiteral("SELECT name FROM t")), QStringLiteral("Müßiggang"));
}
