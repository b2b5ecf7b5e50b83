/*
 * Tests for the schema helpers: table creation, adding a missing column, the default group, and id
 * numbering. Message boxes are redirected through SetMessageHandler into a recorder so the tests
 * can check the texts without a dialog. Each id is the prefix followed by the largest stored
 * number plus one, with zero padding to at least eight digits. Stored values are read back under
 * the layer's reading rules for each declared column type.
 */
#include "store/MessageDlg.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// Collects the texts of message boxes instead of showing them.
class MessageRecorder {
public:
    // The previous handler is kept so that the destructor can put it back.
    MessageRecorder()
    {
        // Each box text is recorded and the box is answered with mrOK, so code waiting on a reply
        // goes on as if confirmed.
        FPrevious = SetMessageHandler([this](const QString& text, TMsgDlgType, int, TMsgDlgButtons) {
            Texts << text;
            return int(mrOK);
        });
    }
    // Restoring in the destructor ends the redirection when the recorder leaves scope, so later
    // tests see the previous handler again.
    ~MessageRecorder() { SetMessageHandler(FPrevious); }
    QStringList Texts;

private:
    MessageHandler FPrevious;
};

// Collects the first field of each row, in result order.
QStringList column(TSQLiteDatabase& db, const QString& sql)
{
    QStringList out;
    for (TSQLiteTable t = db.GetTable(sql); !t.Eof(); t.Next())
        out << t.FieldAsString(0);
    return out;
}

// Only the id varies; the name is always 'x' and Symbol stays NULL.
void insertGroup(TSQLiteDatabase& db, const QString& id)
{
    db.ExecSQL(QStringLiteral("INSERT INTO tab_gruppen (Gruppe_ID, Bezeichnung) VALUES (?, 'x')"), {id});
}
} // namespace

TEST(Schema, FreshFileGetsBothTablesAndOneDefaultGroup)
{
    TempDir dir;
    ASSERT_TRUE(dir.isValid());
    MessageRecorder messages;
    TSQLiteDatabase db(dir.file(QStringLiteral("Dizavove.dbs")));
    // The order of calls is tables, the GanzTag column, a count check, then the default group,
    // which is created only when tab_gruppen is empty.
    ASSERT_TRUE(CreateTables(db));
    ASSERT_TRUE(AddMissingColumn(db, QStringLiteral("tab_termine"), QStringLiteral("GanzTag"), QStringLiteral("TINYINT")));
    ASSERT_EQ(GetRecordCount(db, QStringLiteral("tab_gruppen")), 0);
    ASSERT_TRUE(CreateDefaultGroup(db));

    // The autoindex entries are the indexes SQLite adds for the two VARCHAR primary keys.
    EXPECT_EQ(column(db, QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
              QStringList({"sqlite_autoindex_tab_gruppen_1", "sqlite_autoindex_tab_termine_1", "tab_gruppen",
                           "tab_termine"}));
    // SQLite stores the statement without its closing semicolon and line break, which the
    // generated SQL below still has.
    EXPECT_EQ(column(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tab_gruppen'")),
              QStringList({QStringLiteral("CREATE TABLE tab_gruppen (\r\nGruppe_ID VARCHAR(10) PRIMARY KEY\r\n"
                                          ",Bezeichnung VARCHAR(50)\r\n,Symbol TINYINT\r\n)")}));
    EXPECT_EQ(CreateTableGruppenSQL(), QStringLiteral("CREATE TABLE tab_gruppen (\r\nGruppe_ID VARCHAR(10) PRIMARY KEY\r\n"
                                                      ",Bezeichnung VARCHAR(50)\r\n,Symbol TINYINT\r\n);\r\n"));
    EXPECT_EQ(CreateTableTermineSQL(),
              QStringLiteral("CREATE TABLE tab_termine (\r\nTermin_ID VARCHAR(10) PRIMARY KEY\r\n,Gruppe_ID VARCHAR(10)\r\n"
                             ",Source_ID VARCHAR(10)\r\n,Datum DATE\r\n,Zeit TIME\r\n,GanzTag TINYINT\r\n"
                             ",Intervall TINYINT\r\n,Wochentage INTEGER\r\n,Holidays TINYINT\r\n,EndDatum DATE\r\n"
                             ",Fest TINYINT\r\n,Status TINYINT\r\n,Bezeichnung VARCHAR(50)\r\n"
                             ",Beschreibung VARCHAR(255)\r\n,Farbe VARCHAR(10)\r\n,Erinnerung TINYINT\r\n"
                             ",Tage INTEGER\r\n);\r\n"));
    // The default group gets the first id, a fixed name and no Symbol.
    EXPECT_EQ(column(db, QStringLiteral("SELECT Gruppe_ID || '|' || Bezeichnung || '|' || IFNULL(Symbol, 'NULL') "
                                        "FROM tab_gruppen")),
              QStringList({"GR00000001|Meine Termine|NULL"}));
    // A fully successful setup shows no message.
    EXPECT_TRUE(messages.Texts.isEmpty());

    // A second start finds everything in place and changes nothing.
    EXPECT_TRUE(CreateTables(db));
    // CreateTables adds no group, so the count stays 1.
    EXPECT_EQ(GetRecordCount(db, QStringLiteral("tab_gruppen")), 1);
}

TEST(Schema, OldFileWithoutGanzTagIsUpgradedOnce)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    QString oldTermine = CreateTableTermineSQL();
    // Removing the GanzTag line rebuilds the old layout without that column.
    oldTermine.remove(QStringLiteral(",GanzTag TINYINT\r\n"));
    db.ExecSQL(oldTermine);
    db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, Datum, Zeit) VALUES ('TM00000001', '2016-04-30', '09:30:00')"));

    ASSERT_TRUE(CreateTables(db)); // creates only tab_gruppen
    EXPECT_TRUE(db.TableExists(QStringLiteral("tab_gruppen")));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The column name is given in lower case, and both runs must report success.
        EXPECT_TRUE(AddMissingColumn(db, QStringLiteral("tab_termine"), QStringLiteral("ganztag"), QStringLiteral("TINYINT")));
    }
    const QStringList names = column(db, QStringLiteral("SELECT name FROM pragma_table_info('tab_termine')"));
    // Counting both spellings shows that the second run matched the existing column regardless of
    // case and added none.
    EXPECT_EQ(names.count(QStringLiteral("GanzTag")) + names.count(QStringLiteral("ganztag")), 1);
    TSQLiteTable row = db.GetTable(QStringLiteral("SELECT GanzTag FROM tab_termine"));
    ASSERT_EQ(row.Count(), 1);
    // A row from before the upgrade reads the new column as NULL, and as text that is empty.
    EXPECT_TRUE(row.FieldIsNull(0));
    EXPECT_EQ(row.FieldAsString(0), QString());

    // A missing table makes AddMissingColumn return false.
    EXPECT_FALSE(AddMissingColumn(db, QStringLiteral("tab_fehlt"), QStringLiteral("x"), QStringLiteral("TINYINT")));
    // An invalid type does not return false but lets the engine's exception through.
    EXPECT_THROW(AddMissingColumn(db, QStringLiteral("tab_termine"), QStringLiteral("Neu"), QStringLiteral("TINYINT (")),
                 ESQLiteException);
}

TEST(Schema, FailedTablesAreListed)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // A view of that name blocks the table without being one.
    db.ExecSQL(QStringLiteral("CREATE VIEW tab_termine AS SELECT 1"));
    MessageRecorder messages;
    // The failure is reported once, listing the German label of each failed table, not its SQL
    // name.
    EXPECT_FALSE(CreateTables(db));
    EXPECT_EQ(messages.Texts, QStringList({QStringLiteral("Fehler beim Erstellen folgender Tabellen:\n\n\"Termine\"\r\n")}));
    // The other table is still created, so one failure does not stop the rest.
    EXPECT_TRUE(db.TableExists(QStringLiteral("tab_gruppen")));
}

TEST(Schema, NextIdIsLargestNumberPlusOne)
{
    struct Row {
        const char* name;
        QStringList existing;
        QString expected;
    } rows[] = {
        {"empty table", {}, QStringLiteral("GR00000001")},
        {"gap is not filled", {"GR00000001", "GR00000007"}, QStringLiteral("GR00000008")},
        {"insertion order does not matter", {"GR00000007", "GR00000002"}, QStringLiteral("GR00000008")},
        {"eight nines roll to nine digits", {"GR99999999"}, QStringLiteral("GR100000000")},
        {"nine digits are kept", {"GR00000003", "GR123456789"}, QStringLiteral("GR123456790")},
        {"number beyond 64 bits gives none", {"GR9223372036854775807"}, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TSQLiteDatabase db(QStringLiteral(":memory:"));
        ASSERT_TRUE(CreateTables(db));
        for (const QString& id : row.existing)
            insertGroup(db, id);
        // With "GR99999999" the next number is 100000000; padding never cuts, so the id grows to
        // nine digits.
        EXPECT_EQ(GetNextID(db, QStringLiteral("GR"), QStringLiteral("tab_gruppen"), QStringLiteral("Gruppe_ID")),
                  row.expected);
        // GetNextID only reads, so the row count stays as inserted.
        EXPECT_EQ(GetRecordCount(db, QStringLiteral("tab_gruppen")), row.existing.size());
    }
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    // Without the table, both the id and the count come back empty or zero instead of throwing.
    EXPECT_EQ(GetNextID(db, QStringLiteral("TM"), QStringLiteral("tab_termine"), QStringLiteral("Termin_ID")), QString());
    EXPECT_EQ(GetRecordCount(db, QStringLiteral("tab_termine")), 0);
}

TEST(Schema, DeletingTheLargestGroupReusesItsNumber)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    ASSERT_TRUE(CreateTables(db));
    insertGroup(db, QStringLiteral("GR00000001"));
    insertGroup(db, QStringLiteral("GR00000002"));
    db.ExecSQL(QStringLiteral("DELETE FROM tab_gruppen WHERE Gruppe_ID = 'GR00000002'"));
    // The number comes from the current maximum, so after the top id is deleted it is handed out
    // again.
    EXPECT_EQ(GetNextID(db, QStringLiteral("GR"), QStringLiteral("tab_gruppen"), QStringLiteral("Gruppe_ID")),
              QStringLiteral("GR00000002"));
}

TEST(Schema, FormatIdPadsToEightDigitsAndNeverCuts)
{
    EXPECT_EQ(FormatID(QStringLiteral("GR"), QStringLiteral("1")), QStringLiteral("GR00000001"));
    EXPECT_EQ(FormatID(QStringLiteral("TM"), QStringLiteral("12345678")), QStringLiteral("TM12345678"));
    EXPECT_EQ(FormatID(QStringLiteral("TM"), QStringLiteral("123456789")), QStringLiteral("TM123456789"));
    // Two prefix characters and nine digits give 11 characters.
    EXPECT_EQ(FormatID(QStringLiteral("TM"), QStringLiteral("123456789")).size(), 11);
}

TEST(Schema, DefaultGroupNeedsItsTable)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    MessageRecorder messages;
    // Without tab_gruppen it returns false and shows no message.
    EXPECT_FALSE(CreateDefaultGroup(db));
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST(Schema, StoredValuesReadBackByTheReadingConventions)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    ASSERT_TRUE(CreateTables(db));
    struct Row {
        const char* name;
        const char* column;
        QVariant written;
        QString read;
    } rows[] = {
        {"weekday digits", "Wochentage", QStringLiteral("135"), QStringLiteral("135")},
        {"weekday empty text", "Wochentage", QStringLiteral(""), QStringLiteral("0")},
        {"weekday NULL", "Wochentage", QVariant(), QString()},
        {"lead time digits", "Tage", QStringLiteral("07"), QStringLiteral("7")},
        {"tinyint flag", "Status", QStringLiteral("1"), QStringLiteral("1")},
        {"tinyint text", "Intervall", QStringLiteral("x"), QStringLiteral("x")},
        {"date text", "Datum", QDate(2016, 4, 30), QStringLiteral("2016-04-30")},
        {"time text", "Zeit", QTime(9, 30, 12), QStringLiteral("09:30:00")},
        {"colour", "Farbe", QStringLiteral("$003728B8"), QStringLiteral("$003728B8")},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // FormatID gives each row its own id, TM00000001 upward.
        const QString id = FormatID(QStringLiteral("TM"), QString::number(++n));
        const QString col = QString::fromLatin1(row.column);
        db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (Termin_ID, ") + col + QStringLiteral(") VALUES (?, ?)"),
                   {id, row.written});
        // The column name is joined into the SQL, while values go in as bound parameters.
        TSQLiteTable t = db.GetTable(QStringLiteral("SELECT ") + col + QStringLiteral(" FROM tab_termine WHERE Termin_ID = ?"), {id});
        ASSERT_EQ(t.Count(), 1);
        // The rows show the reading rules: empty text in an INTEGER column reads 0, "07" reads 7,
        // TINYINT keeps text such as "x", and the bound time's seconds do not survive, so 9:30:12
        // reads as 09:30:00.
        EXPECT_EQ(t.FieldAsString(t.GetFieldIndex(col)), row.read);
    }
}
