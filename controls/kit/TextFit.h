#pragma once
#include <QString>

class QFontMetrics;
class QPainter;

// Shortens a text to a pixel width: narrower texts stay whole, wider ones are cut from the right
// and end in "...". Item painters of every list and the day cells share it.
QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int width);
QString FitTextToWidth(const QPainter& painter, const QString& text, int width);

// Draws a small picture from the program's resources at its own size, its top-left pixel's
// colour treated as transparent.
void DrawBitmapMark(QPainter& painter, int x, int y, const QString& resourceName);
