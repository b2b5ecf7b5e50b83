/*
 * Tests TextLike, the LIKE matcher for single-byte texts. Case is folded only for A-Z, % and _ are
 * wildcards with backtracking, and no byte is treated as part of a multi-byte sequence. A second
 * test shows that the connection's LIKE operator runs through this matcher, so umlauts match only
 * themselves and NULL matches nothing.
 */
#include "store/SQLiteTable3.h"
#include "store/TextLike.h"

#include <gtest/gtest.h>

TEST(TextLike, PatternsOnSingleByteTexts)
{
    struct Row {
        const char* name;
        QByteArray pattern;
        QByteArray text;
        bool match;
    };
    // Each row is one pattern and text pair with the result the matcher must give.
    const Row rows[] = {
        {"inner word, other case of A-Z", "%arzt%", "Zahnarzt", true},
        {"at the start", "%arzt%", "Arzttermin", true},
        {"a-umlaut does not match A-umlaut", "%\xe4%", "\xc4rger", false},
        {"a-umlaut matches itself", "%\xe4%", "G\xe4rtner", true},
        {"a-umlaut before a byte that looks like a UTF-8 continuation", "%\xe4%", "\xe4\xa0", true},
        {"underscore is one character", "a_c", "abc", true},
        {"underscore is not two", "a_c", "abbc", false},
        {"percent runs over nothing", "50%", "50", true},
        {"backtracking over several stars", "%a%b%c", "xaxbxbxc", true},
        {"last character must match", "%a%b%c", "xaxbxbxd", false},
        {"empty pattern, empty text", "", "", true},
        {"star alone on empty text", "%", "", true},
        {"text left over", "ab", "abc", false},
        {"pattern left over", "abc", "ab", false},
        {"double quote is ordinary", "%a\"b%", "xa\"by", true},
    };
    for (const Row& row : rows) {
        // The trace names the failing row, since all rows share one EXPECT.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextLike(row.pattern, row.text), row.match);
    }
}

// The connection's LIKE is this one: texts go in as Windows-1252 bytes.
TEST(TextLike, ConnectionUsesIt)
{
    TSQLiteDatabase db(QStringLiteral(":memory:"));
    db.ExecSQL(QStringLiteral("CREATE TABLE t (s VARCHAR(50))"));
    db.ExecSQL(QStringLiteral("INSERT INTO t VALUES (?), (?), (?)"),
               {QStringLiteral("Ärger"), QStringLiteral("Gärtner"), QVariant()});
    // Only one of the two rows may match, because case folding does not reach beyond A-Z.
    TSQLiteTable lower = db.GetTable(QStringLiteral("SELECT s FROM t WHERE s LIKE ?"), {QStringLiteral("%ä%")});
    ASSERT_EQ(lower.RowCount(), 1);
    EXPECT_EQ(lower.FieldAsString(0), QStringLiteral("Gärtner"));
    TSQLiteTable all = db.GetTable(QStringLiteral("SELECT COUNT(*) FROM t WHERE s LIKE '%'"));
    // '%' matches every text, so of the three rows only the NULL is left out.
    EXPECT_EQ(all.FieldAsString(0), QStringLiteral("2")) << "NULL is no match";
}
