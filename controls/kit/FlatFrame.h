#pragma once
#include "store/TColor.h"

#include <QSize>

class QPainter;

// The platform's border setting of a framed control; the flat frame is drawn over either.
enum class TBorderStyle { bsNone, bsSingle };

// The one-pixel flat frame that replaces the sunken 3-D border of lists and memos.
void DrawFlatFrame(QPainter& painter, QSize size, TColor color);
