#pragma once
// A value as the engine stores it, and the engine's own order of values, for readers that keep rows
// in memory and must sort and compare them exactly as a query would.
#include <QByteArray>
#include <QtGlobal>

struct TStoredValue {
    enum class TClass { Null, Integer, Float, Text, Blob };
    TClass Class = TClass::Null;
    qint64 Integer = 0;
    double Float = 0;
    QByteArray Bytes; // text (as stored) and blobs

    static TStoredValue Text(const QByteArray& bytes)
    {
        TStoredValue v;
        v.Class = TClass::Text;
        v.Bytes = bytes;
        return v;
    }
    bool IsNull() const { return Class == TClass::Null; }
};

// <0, 0 or >0 as the engine orders the two values in ORDER BY and compares them where no affinity
// changes them: NULL first, then numbers by value (integers and floats alike), then texts by their
// bytes (BINARY collation), then blobs by their bytes.
int CompareStoredValues(const TStoredValue& a, const TStoredValue& b);
