/*
 * Tests the group store functions directly on an in-memory database. WriteGruppe with an empty
 * identifier inserts a row with the next GR number and returns that number through its
 * out-parameter. With an existing identifier, it renames that row and leaves the out-parameter
 * alone. LoadGruppeBezeichnung reads a name back. GruppeNameTaken compares a name with a list. The
 * stored encoding is checked by reading raw bytes through the SQLite C API, around the wrapper.
 */
#include "kalender/dialogs/GruppeWrite.h"
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class GruppeWriteFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreateTables(db)); }
    // The bytes the file holds, without the layer's conversion.
    QByteArray StoredBytes(const QString& id)
    {
        sqlite3_stmt* stmt = nullptr;
        // CAST AS BLOB returns the stored bytes as they are, so the text conversion done by the
        // wrapper layer is bypassed.
        sqlite3_prepare_v2(db.Handle(), "SELECT CAST(Bezeichnung AS BLOB) FROM tab_gruppen WHERE Gruppe_ID = ?", -1,
                           &stmt, nullptr);
        const QByteArray key = id.toLatin1();
        sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        QByteArray bytes;
        // A missing row leaves the result empty.
        if (sqlite3_step(stmt) == SQLITE_ROW)
            bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 0)), sqlite3_column_bytes(stmt, 0));
        sqlite3_finalize(stmt);
        return bytes;
    }
    int Rows() { return GetRecordCount(db, "tab_gruppen"); }

    TSQLiteDatabase db{":memory:"};
};

TEST_F(GruppeWriteFixture, NewGroupGetsTheNextIdentifierAndKeepsQuotesAndUmlautsExactly)
{
    const QString name = QStringLiteral("Ärzte \"Dr. Müller\" 'ß'");
    QString id;
    ASSERT_EQ(WriteGruppe(db, QString(), name, id), TGruppeWriteResult::Written);
    // Numbering starts at 1 in an empty table and is zero-padded to eight digits.
    EXPECT_EQ(id, QStringLiteral("GR00000001"));
    EXPECT_EQ(LoadGruppeBezeichnung(db, id), name);
    EXPECT_EQ(StoredBytes(id), QByteArray("\xC4rzte \"Dr. M\xFCller\" '\xDF'")) << "Windows-1252 on disk";

    QString second;
    ASSERT_EQ(WriteGruppe(db, QString(), QStringLiteral("Familie"), second), TGruppeWriteResult::Written);
    EXPECT_EQ(second, QStringLiteral("GR00000002"));
}

TEST_F(GruppeWriteFixture, RenameChangesOnlyThatRowAndMakesNoIdentifier)
{
    QString a, b;
    WriteGruppe(db, QString(), QStringLiteral("Arbeit"), a);
    WriteGruppe(db, QString(), QStringLiteral("Sport"), b);
    QString unused = QStringLiteral("untouched");
    ASSERT_EQ(WriteGruppe(db, a, QStringLiteral("Büro"), unused), TGruppeWriteResult::Written);
    // A rename must not write the out-parameter, so its marker text survives.
    EXPECT_EQ(unused, QStringLiteral("untouched"));
    EXPECT_EQ(LoadGruppeBezeichnung(db, a), QStringLiteral("Büro"));
    EXPECT_EQ(LoadGruppeBezeichnung(db, b), QStringLiteral("Sport"));
    // An unknown identifier loads as an empty string rather than failing.
    EXPECT_EQ(LoadGruppeBezeichnung(db, QStringLiteral("GR99999999")), QString());
}

TEST_F(GruppeWriteFixture, AFailedInsertRaisesLeavesNoRowAndHandsOutNoIdentifier)
{
    db.ExecSQL("CREATE TRIGGER voll BEFORE INSERT ON tab_gruppen BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END");
    QString id;
    // The trigger's abort comes out of WriteGruppe as ESQLiteException.
    EXPECT_THROW(WriteGruppe(db, QString(), QStringLiteral("Familie"), id), ESQLiteException);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(Rows(), 0);
    // After the throw, no row is left behind and no transaction stays open.
    EXPECT_FALSE(db.IsTransactionOpen());
}

TEST_F(GruppeWriteFixture, WithoutTheTableNothingIsWritten)
{
    // Without the table, WriteGruppe returns NoTable instead of throwing.
    db.ExecSQL("DROP TABLE tab_gruppen");
    QString id;
    EXPECT_EQ(WriteGruppe(db, QString(), QStringLiteral("Familie"), id), TGruppeWriteResult::NoTable);
    EXPECT_TRUE(id.isEmpty());
    EXPECT_EQ(LoadGruppeBezeichnung(db, QStringLiteral("GR00000001")), QString());
}

// Only whole names match, case is ignored (umlauts included), "Aerzte" does not match "Ärzte", and
// an empty name is never taken.
TEST(GruppeNameTaken, ComparesWholeNamesWithoutRegardToCaseUmlautsIncluded)
{
    const QStringList names{QStringLiteral("Familie"), QStringLiteral("Ärzte"), QStringLiteral("Straße")};
    const struct {
        const char* name;
        bool taken;
    } rows[] = {
        {"familie", true}, {"FAMILIE", true}, {"ärzte", true}, {"ÄRZTE", true},
        {"Familie 2", false}, {"Fam", false}, {"Aerzte", false}, {"", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(GruppeNameTaken(names, QString::fromUtf8(row.name)), row.taken);
    }
}

} // namespace
