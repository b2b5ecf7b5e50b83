#pragma once
// LIKE on the texts as this program stores them: one byte per character (Windows-1252). The
// engine's own LIKE reads texts as UTF-8, so a stored "Ä" (one byte C4) and "ä" (E4) both decode to
// the same broken character and match each other, and some letters followed by another high byte
// are not matched at all.
#include <QByteArray>

struct sqlite3;

// "%" stands for any run of characters, "_" for one character, A to Z match a to z; every other
// byte matches only itself.
bool TextLike(const QByteArray& pattern, const QByteArray& text);

// Makes the connection's two-argument LIKE use TextLike. Returns the engine's result code.
int InstallTextLike(sqlite3* db);
