#include "store/SQLiteDatabase.h"

#include "store/FormatSettings.h"
#include "store/SQLUtils.h"
#include "store/SQLiteException.h"
#include "store/TextLike.h"
#include "store/Win1252.h"

#include <QDate>
#include <QTime>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace {
constexpr int kOpenBusyTimeoutMs = 5000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString engineMessage(sqlite3* db)
{
    // The message may quote our own SQL, which went in as Windows-1252.
    return FromWin1252(sqlite3_errmsg(db));
}

// Binds the values in order; returns the engine's code of the first failure, or SQLITE_OK.
int bindParams(sqlite3_stmt* stmt, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const int pos = i + 1;
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt, pos, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
            case QMetaType::ULong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(stmt, pos, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, pos, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = v.toByteArray();
                rc = sqlite3_bind_blob64(stmt, pos, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                QString text;
                if (v.typeId() == QMetaType::QDate)
                    text = DateToSQL(v.toDate());
                else if (v.typeId() == QMetaType::QTime)
                    text = TimeToSQL(v.toTime());
                else
                    text = v.toString();
                if ((v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime) && text.isEmpty()) {
                    rc = sqlite3_bind_null(stmt, pos);
                    break;
                }
                const QByteArray bytes = ToWin1252(text);
                rc = sqlite3_bind_text64(stmt, pos, bytes.constData(), sqlite3_uint64(bytes.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

// Refuses a parameter count that does not match the placeholders, then binds; returns the engine's code.
int bindChecked(sqlite3_stmt* stmt, const QVariantList& params, const QString& sql)
{
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        const QString text = QStringLiteral("Wrong number of SQL parameters (%1 given, %2 expected)")
                                 .arg(params.size()).arg(sqlite3_bind_parameter_count(stmt));
        throw ESQLiteException(text + QStringLiteral(".\r\"") + sql + QStringLiteral("\""));
    }
    return bindParams(stmt, params);
}

// A query that meets the other program's lock says so in its own words, wherever it met it.
QString queryErrorText(sqlite3* db, const QString& otherwise)
{
    return (sqlite3_errcode(db) & 0xFF) == SQLITE_BUSY ? QStringLiteral("Could not prepare SQL statement")
                                                       : otherwise;
}

TSQLiteColumnType declaredType(const char* decl)
{
    if (!decl)
        return TSQLiteColumnType::Null; // decided by the first row's value
    const QString t = QString::fromLatin1(decl).trimmed().toUpper();
    if (t == QLatin1String("INTEGER") || t == QLatin1String("BOOLEAN"))
        return TSQLiteColumnType::Integer;
    if (t == QLatin1String("NUMERIC") || t == QLatin1String("FLOAT") || t == QLatin1String("DOUBLE")
        || t == QLatin1String("REAL"))
        return TSQLiteColumnType::Float;
    if (t == QLatin1String("BLOB"))
        return TSQLiteColumnType::Blob;
    return TSQLiteColumnType::Text;
}

TSQLiteColumnType storageType(int engineType)
{
    switch (engineType) {
    case SQLITE_INTEGER: return TSQLiteColumnType::Integer;
    case SQLITE_FLOAT: return TSQLiteColumnType::Float;
    case SQLITE_BLOB: return TSQLiteColumnType::Blob;
    case SQLITE_TEXT: return TSQLiteColumnType::Text;
    default: return TSQLiteColumnType::Null;
    }
}

// The digits of an integer. The flags and codes of a row (0, 1, 0..8) are shared texts made once,
// which saves several allocations per row.
QString integerText(qint64 value)
{
    static const std::array<QString, 10> kDigits = [] {
        std::array<QString, 10> digits;
        for (int i = 0; i < 10; ++i)
            digits[std::size_t(i)] = QString::number(i);
        return digits;
    }();
    return value >= 0 && value < 10 ? kDigits[std::size_t(value)] : QString::number(value);
}

TSQLiteValue readValue(sqlite3_stmt* stmt, int col, TSQLiteColumnType type)
{
    const int engineType = sqlite3_column_type(stmt, col);
    if (engineType == SQLITE_NULL)
        return std::monostate{};
    if (type == TSQLiteColumnType::Null)
        type = storageType(engineType);
    switch (type) {
    case TSQLiteColumnType::Integer:
        return qint64(sqlite3_column_int64(stmt, col));
    case TSQLiteColumnType::Float:
        return sqlite3_column_double(stmt, col);
    case TSQLiteColumnType::Blob: {
        const void* data = sqlite3_column_blob(stmt, col);
        const int size = sqlite3_column_bytes(stmt, col);
        return QByteArray(static_cast<const char*>(data), size);
    }
    default: {
        // An integer in a text column (TINYINT and the like) reads as its digits. Made here rather
        // than by the engine, whose conversion allocates a text of its own for every such value.
        if (engineType == SQLITE_INTEGER)
            return integerText(qint64(sqlite3_column_int64(stmt, col)));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        const int size = sqlite3_column_bytes(stmt, col);
        return FromWin1252(text, size);
    }
    }
}
// The value as TSQLiteTable::FieldAsString gives it, read straight from the statement.
QString valueText(sqlite3_stmt* stmt, int col, TSQLiteColumnType type)
{
    const int engineType = sqlite3_column_type(stmt, col);
    if (engineType == SQLITE_NULL)
        return QString();
    if (type == TSQLiteColumnType::Null)
        type = storageType(engineType);
    switch (type) {
    case TSQLiteColumnType::Integer:
        return integerText(qint64(sqlite3_column_int64(stmt, col)));
    case TSQLiteColumnType::Float:
        return FloatToStr(sqlite3_column_double(stmt, col));
    case TSQLiteColumnType::Blob: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        return FromWin1252(data, sqlite3_column_bytes(stmt, col));
    }
    default: {
        if (engineType == SQLITE_INTEGER)
            return integerText(qint64(sqlite3_column_int64(stmt, col)));
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return FromWin1252(text, sqlite3_column_bytes(stmt, col));
    }
    }
}
} // namespace

TStoredValue TSQLiteRow::Value(int index) const
{
    if (index < 0 || index >= ColCount())
        throw ESQLiteException(QStringLiteral("Field index out of range: %1").arg(index));
    TStoredValue v;
    switch (sqlite3_column_type(FStmt, index)) {
    case SQLITE_INTEGER:
        v.Class = TStoredValue::TClass::Integer;
        v.Integer = sqlite3_column_int64(FStmt, index);
        break;
    case SQLITE_FLOAT:
        v.Class = TStoredValue::TClass::Float;
        v.Float = sqlite3_column_double(FStmt, index);
        break;
    case SQLITE_TEXT:
        v.Class = TStoredValue::TClass::Text;
        v.Bytes = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(FStmt, index)),
                             sqlite3_column_bytes(FStmt, index));
        break;
    case SQLITE_BLOB:
        v.Class = TStoredValue::TClass::Blob;
        v.Bytes = QByteArray(static_cast<const char*>(sqlite3_column_blob(FStmt, index)),
                             sqlite3_column_bytes(FStmt, index));
        break;
    default:
        break;
    }
    return v;
}

QString TSQLiteRow::FieldAsString(int index) const
{
    if (index < 0 || index >= ColCount())
        throw ESQLiteException(QStringLiteral("Field index out of range: %1").arg(index));
    return valueText(FStmt, index, TSQLiteColumnType(FTypes[std::size_t(index)]));
}

void TSQLiteDatabase::Closer::operator()(sqlite3* db) const
{
    // close_v2 defers the close until stray statements are gone; we own them all, so this frees it.
    sqlite3_close_v2(db);
}

TSQLiteDatabase::TSQLiteDatabase(const QString& fileName) : FFileName(fileName)
{
    // Never reused, unlike the address of a connection that replaced a closed one.
    static quint64 serials = 0;
    FSerial = ++serials;
    const QByteArray utf8 = fileName.toUtf8();
    sqlite3* raw = nullptr;
    // A connection is used by one thread at a time (each thread opens its own), so the engine's
    // per-call lock on the connection is dropped: it costs a lock and an unlock on every column
    // read of every row.
    int rc = sqlite3_open_v2(utf8.constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    FDB.reset(raw);
    if (rc == SQLITE_OK) {
        // Opening reads nothing yet. Read the header and the schema page now, so a file that is no
        // database (or a truncated one) is refused here, before anything could write to it.
        // The other program may be writing just now; give it a moment rather than refusing the
        // file. Afterwards the owner decides the busy time-out (none until SetBusyTimeout).
        rc = sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(raw, "PRAGMA schema_version; SELECT COUNT(*) FROM sqlite_master", nullptr,
                              nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_busy_timeout(raw, 0);
        // The range query scans the whole appointment table; with the default cache of 2 MiB every
        // scan reads the pages from the system again. A larger cache keeps them between queries
        // (the engine drops it when another connection has changed the file). It only grows as
        // pages are read and applies to this connection alone; nothing is written to the file.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(raw, "PRAGMA cache_size = -32768", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = InstallTextLike(raw);
    }
    if (rc != SQLITE_OK) {
        const QString message = raw ? engineMessage(raw) : SQLiteErrorStr(rc);
        FDB.reset();
        throw ESQLiteException(QStringLiteral("Failed to open database \"%1\" : %2").arg(fileName, message), rc);
    }
}

TSQLiteDatabase::~TSQLiteDatabase()
{
    if (FDB && !sqlite3_get_autocommit(FDB.get()))
        sqlite3_exec(FDB.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSQLiteDatabase::raiseError(const QString& shortText, const QString& sql)
{
    sqlite3* db = FDB.get();
    const int code = sqlite3_errcode(db);
    const QString message = engineMessage(db);
    if (!sqlite3_get_autocommit(db))
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw ESQLiteException::FromEngine(shortText, code, sql, message);
}

void TSQLiteDatabase::ExecSQL(const QString& sql, const QVariantList& params)
{
    const QByteArray bytes = ToWin1252(sql);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(FDB.get(), bytes.constData(), int(bytes.size()), &raw, nullptr) != SQLITE_OK)
        raiseError(QStringLiteral("Error executing SQL"), sql);
    StatementPtr stmt(raw);
    if (!stmt)
        return; // only blanks or comments
    if (bindChecked(raw, params, sql) != SQLITE_OK)
        raiseError(QStringLiteral("Error binding SQL parameters"), sql);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        raiseError(QStringLiteral("Error executing SQL statement"), sql);
}

TSQLiteTable TSQLiteDatabase::GetTable(const QString& sql, const QVariantList& params)
{
    const QByteArray bytes = ToWin1252(sql);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(FDB.get(), bytes.constData(), int(bytes.size()), &raw, nullptr) != SQLITE_OK)
        raiseError(queryErrorText(FDB.get(), QStringLiteral("Error executing SQL")), sql);
    StatementPtr stmt(raw);
    if (!stmt)
        return TSQLiteTable();
    if (bindChecked(raw, params, sql) != SQLITE_OK)
        raiseError(QStringLiteral("Error binding SQL parameters"), sql);

    const int columnCount = sqlite3_column_count(raw);
    QStringList columns;
    std::vector<TSQLiteColumnType> types;
    for (int c = 0; c < columnCount; ++c) {
        columns << FromWin1252(sqlite3_column_name(raw, c));
        types.push_back(declaredType(sqlite3_column_decltype(raw, c)));
    }
    std::vector<std::vector<TSQLiteValue>> rows;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (rows.empty()) {
            // A column without declared type takes the storage class of its first value.
            for (int c = 0; c < columnCount; ++c) {
                if (types[std::size_t(c)] == TSQLiteColumnType::Null)
                    types[std::size_t(c)] = storageType(sqlite3_column_type(raw, c));
            }
        }
        std::vector<TSQLiteValue> row;
        row.reserve(std::size_t(columnCount));
        for (int c = 0; c < columnCount; ++c)
            row.push_back(readValue(raw, c, types[std::size_t(c)]));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        raiseError(queryErrorText(FDB.get(), QStringLiteral("Could not retrieve data")), sql);
    return TSQLiteTable(columns, std::move(types), std::move(rows));
}

void TSQLiteDatabase::ForEachRow(const QString& sql, const QVariantList& params,
                                 const std::function<void(const TSQLiteRow&)>& onRow)
{
    const QByteArray bytes = ToWin1252(sql);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(FDB.get(), bytes.constData(), int(bytes.size()), &raw, nullptr) != SQLITE_OK)
        raiseError(queryErrorText(FDB.get(), QStringLiteral("Error executing SQL")), sql);
    StatementPtr stmt(raw);
    if (!stmt)
        return;
    if (bindChecked(raw, params, sql) != SQLITE_OK)
        raiseError(QStringLiteral("Error binding SQL parameters"), sql);

    TSQLiteRow row;
    row.FStmt = raw;
    const int columnCount = sqlite3_column_count(raw);
    for (int c = 0; c < columnCount; ++c) {
        row.FColumns << FromWin1252(sqlite3_column_name(raw, c)).toUpper();
        row.FTypes.push_back(int(declaredType(sqlite3_column_decltype(raw, c))));
    }
    bool first = true;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        if (first) {
            // A column without declared type takes the storage class of its first value.
            for (int c = 0; c < columnCount; ++c) {
                if (TSQLiteColumnType(row.FTypes[std::size_t(c)]) == TSQLiteColumnType::Null)
                    row.FTypes[std::size_t(c)] = int(storageType(sqlite3_column_type(raw, c)));
            }
            first = false;
        }
        onRow(row);
    }
    if (rc != SQLITE_DONE)
        raiseError(queryErrorText(FDB.get(), QStringLiteral("Could not retrieve data")), sql);
}

bool TSQLiteDatabase::TableExists(const QString& tableName)
{
    const TSQLiteTable table = GetTable(
        QStringLiteral("select [sql] from sqlite_master where [type] = 'table' and lower(name) = ? "),
        {tableName.toLower()});
    return table.Count() > 0;
}

bool TSQLiteDatabase::IsTransactionOpen() const
{
    // The engine knows best: it may have ended a transaction itself after an error.
    return !sqlite3_get_autocommit(FDB.get());
}

void TSQLiteDatabase::BeginTransaction()
{
    if (IsTransactionOpen())
        throw ESQLiteException(QStringLiteral("Transaction already open"));
    ExecSQL(QStringLiteral("BEGIN TRANSACTION"));
}

void TSQLiteDatabase::Commit()
{
    ExecSQL(QStringLiteral("COMMIT"));
}

void TSQLiteDatabase::Rollback()
{
    if (IsTransactionOpen())
        ExecSQL(QStringLiteral("ROLLBACK"));
}

void TSQLiteDatabase::SetBusyTimeout(int milliseconds)
{
    const int rc = sqlite3_busy_timeout(FDB.get(), milliseconds < 0 ? 0 : milliseconds);
    if (rc != SQLITE_OK)
        raiseError(QStringLiteral("Could not set busy timeout"), QString());
}

void TSQLiteDatabase::SetCacheSize(int kibibytes)
{
    ExecSQL(QStringLiteral("PRAGMA cache_size = -%1").arg(std::max(1, kibibytes)));
}

namespace {
qint64 PragmaNumber(sqlite3* db, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return -1;
    const qint64 value = sqlite3_step(raw) == SQLITE_ROW ? sqlite3_column_int64(raw, 0) : -1;
    sqlite3_finalize(raw);
    return value;
}
} // namespace

TSQLiteDatabase::TDataVersion TSQLiteDatabase::DataVersion()
{
    TDataVersion v;
    v.Connection = FSerial;
    v.OwnChanges = sqlite3_total_changes64(FDB.get());
    // -1 when the engine could not tell (a lock, say): never equal to a version read before, since
    // the first read of each is 1 or more.
    v.OtherChanges = PragmaNumber(FDB.get(), "PRAGMA data_version");
    v.Schema = PragmaNumber(FDB.get(), "PRAGMA schema_version");
    return v;
}

qint64 TSQLiteDatabase::LastInsertRowID() const
{
    return sqlite3_last_insert_rowid(FDB.get());
}

int TSQLiteDatabase::RowsChanged() const
{
    return sqlite3_changes(FDB.get());
}
