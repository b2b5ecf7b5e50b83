#pragma once
// Text for a terminal: titles come from the database and may hold anything.
#include <QString>

// Every control character (escape sequences, BEL, CR, LF, NUL, the C1 range) becomes one blank, so a
// title can neither reprogram the user's terminal nor split one output line into two.
QString PrintableLine(const QString& text);
