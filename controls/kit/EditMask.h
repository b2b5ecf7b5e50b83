#pragma once
// Edit masks as the forms write them ("!90:00;1;_", "##.##.####") and as QLineEdit reads them.
#include <QString>

// Translates a classic mask for QLineEdit::setInputMask. The meanings of "9" (optional digit) and
// "0" (required digit) are swapped, letters and "any character" get Qt's letters, "!" (trim) and
// the save-literals field are dropped, literals that Qt would read as mask characters are escaped,
// and the blank character is kept. An empty mask stays empty.
QString TranslateEditMask(const QString& classicMask);

// True when an entry in a Qt-masked edit is neither blank nor complete: a required position is
// still empty, or a digit-or-sign position ("#", which dates use for every digit) is empty while
// something else was typed. displayText is QLineEdit::displayText(), which shows blanks as the
// mask's blank character.
bool IsMaskEntryIncomplete(const QString& qtMask, const QString& displayText);
