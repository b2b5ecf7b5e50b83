#include "store/SQLiteTransaction.h"

#include "store/SQLiteDatabase.h"

TSQLiteTransaction::TSQLiteTransaction(TSQLiteDatabase& db) : FDB(db)
{
    FDB.BeginTransaction();
}

TSQLiteTransaction::~TSQLiteTransaction()
{
    if (FDone)
        return;
    try {
        FDB.Rollback();
    } catch (...) {
        // Leaving the scope must not throw; an engine that cannot roll back has ended it anyway.
    }
}

void TSQLiteTransaction::Commit()
{
    FDone = true; // a failed COMMIT has been rolled back by the connection
    FDB.Commit();
}
