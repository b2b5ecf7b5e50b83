#pragma once
#include <QString>

// Hides a text from plain sight in the settings file: every UTF-16 code unit is combined by
// exclusive-or with a five-bit number that depends only on its 1-based position. Keeps the length;
// applying it twice gives the text back. No protection against a determined reader.
QString ScrambleText(const QString& text);
