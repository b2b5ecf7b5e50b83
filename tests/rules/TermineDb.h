#pragma once
// An in-memory appointment table for the tests of the range query and the today list.
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class TermineDb {
public:
    TermineDb() : db(QStringLiteral(":memory:"))
    {
        db.ExecSQL(CreateTableTermineSQL());
    }

    // Inserts one row; columns not named stay NULL. A default QVariant is NULL too.
    void Insert(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        QStringList names;
        QStringList marks;
        QVariantList params;
        for (const auto& [name, value] : values) {
            names.append(QString::fromLatin1(name));
            marks.append(QStringLiteral("?"));
            params.append(value);
        }
        db.ExecSQL(QStringLiteral("INSERT INTO tab_termine (%1) VALUES (%2)")
                       .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   params);
    }

    TSQLiteDatabase db;
};
