#pragma once
// A database file as text (its schema and every row), for tests that must show two files hold the
// same data, and the fixture files of the backup tests.
#include "store/SQLiteTable3.h"
#include "store/Schema.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Every table's CREATE text and every row (columns through the engine's quote()), in rowid order.
inline QStringList DumpDatabase(TSQLiteDatabase& db)
{
    QStringList out;
    QStringList tables;
    for (TSQLiteTable t = db.GetTable("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
         !t.Eof(); t.Next()) {
        tables << t.FieldAsString(0);
        out << t.FieldAsString(1);
    }
    for (const QString& table : tables) {
        QStringList columns;
        for (TSQLiteTable t = db.GetTable("PRAGMA table_info(" + table + ")"); !t.Eof(); t.Next())
            columns << "quote(" + t.FieldAsString(t.GetFieldIndex("name")) + ")";
        const QString select = "SELECT " + columns.join("||'|'||") + " FROM " + table + " ORDER BY rowid";
        for (TSQLiteTable t = db.GetTable(select); !t.Eof(); t.Next())
            out << table + ": " + t.FieldAsString(0);
    }
    return out;
}

inline QStringList DumpDatabaseFile(const QString& fileName)
{
    TSQLiteDatabase db(fileName);
    return DumpDatabase(db);
}

inline QByteArray FileBytes(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A database of the current version with two groups and `termine` appointments (umlauts included).
inline void FillDatabase(TSQLiteDatabase& db, int termine, const QString& mark = "Zahnärzt")
{
    CreateTables(db);
    AddMissingColumn(db, "tab_termine", "GanzTag", "TINYINT");
    db.ExecSQL("INSERT INTO tab_gruppen (Gruppe_ID, Bezeichnung) VALUES ('GR00000001', 'Meine Termine'),"
               " ('GR00000002', 'Büro')");
    db.BeginTransaction();
    for (int i = 1; i <= termine; ++i) {
        db.ExecSQL("INSERT INTO tab_termine (Termin_ID, Gruppe_ID, Datum, Zeit, GanzTag, Intervall, Bezeichnung,"
                   " Beschreibung, Farbe, Status, Erinnerung, Tage) VALUES (?, ?, ?, '09:30:00', 0, 0, ?, ?,"
                   " '$003728B8', 0, 1, 2)",
                   {FormatID("TM", QString::number(i)), i % 2 ? "GR00000001" : "GR00000002",
                    QString("2026-%1-%2").arg(1 + i % 12, 2, 10, QChar('0')).arg(1 + i % 28, 2, 10, QChar('0')),
                    mark + " " + QString::number(i), QString(200, QChar(u'ß'))});
    }
    db.Commit();
}
