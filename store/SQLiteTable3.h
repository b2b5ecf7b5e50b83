#pragma once
// The database access layer in one include: connection, result table, error, transaction scope.
#include "store/SQLiteDatabase.h"
#include "store/SQLiteException.h"
#include "store/SQLiteTable.h"
#include "store/SQLiteTransaction.h"
