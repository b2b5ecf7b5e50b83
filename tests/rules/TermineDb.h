#pragma once
// An in-memory appointment table for the tests of the range query and the today list.
#include "store/SQLiteTable3.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

class TermineDb {
public:
    TermineDb() : db(QStringLiteral(":memory:"))
    {
        db.ExecSQL(QStringLiteral(
            "CREATE TABLE tab_termine (\r\nTermin_ID VARCHAR(10) PRIMARY KEY\r\n,Gruppe_ID VARCHAR(10)\r\n"
            ",Source_ID VARCHAR(10)\r\n,Datum DATE\r\n,Zeit TIME\r\n,GanzTag TINYINT\r\n,Intervall TINYINT\r\n"
            ",Wochentage INTEGER\r\n,Holidays TINYINT\r\n,EndDatum DATE\r\n,Fest TINYINT\r\n,Status TINYINT\r\n"
            ",Bezeichnung VARCHAR(50)\r\n,Beschreibung VARCHAR(255)\r\n,Farbe VARCHAR(10)\r\n"
            ",Erinnerung TINYINT\r\n,Tage INTEGER\r\n);"));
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
