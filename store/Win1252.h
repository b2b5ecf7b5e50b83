#pragma once
// Texts reach the database as Windows-1252 bytes, so files written by earlier versions stay readable
// and umlauts take one byte each. The table is our own: no dependency on ICU or the system locale.
#include <QByteArray>
#include <QString>

// Every character outside the code page becomes one "?".
QByteArray ToWin1252(const QString& text);

// Every byte maps to one character; the five bytes the code page leaves undefined map to the
// control characters of the same value, so they survive a round trip.
QString FromWin1252(const char* data, qsizetype length);
QString FromWin1252(const QByteArray& bytes);
// A zero-terminated text (null pointer gives the empty text).
QString FromWin1252(const char* text);
