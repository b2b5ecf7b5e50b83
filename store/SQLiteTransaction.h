#pragma once
// One write as a scope: begins on construction, rolls back on leaving the scope unless Commit()
// was called. The destructor never throws. A statement that fails inside has rolled the whole
// transaction back already, so let its error leave the scope instead of writing on.
class TSQLiteDatabase;

class TSQLiteTransaction {
public:
    // Raises "Transaction already open" when the connection is inside one.
    explicit TSQLiteTransaction(TSQLiteDatabase& db);
    ~TSQLiteTransaction();
    TSQLiteTransaction(const TSQLiteTransaction&) = delete;
    TSQLiteTransaction& operator=(const TSQLiteTransaction&) = delete;

    // Raises on failure; the transaction is then rolled back already.
    void Commit();

private:
    TSQLiteDatabase& FDB;
    bool FDone = false;
};
