#pragma once
#include "store/TColor.h"

#include <QSize>

class QPainter;

// The one-pixel flat frame that replaces the sunken 3-D border of lists and memos.
void DrawFlatFrame(QPainter& painter, QSize size, TColor color);
