#pragma once
#include "store/FormatSettings.h"

#include <QLocale>

// Titles and hints take their month and day names from the process-wide format record, which
// follows the system locale; these tests pin the German names.
struct GermanNamesScope {
    GermanNamesScope() { SetFormatSettings(GermanFormatSettings(QLocale(QLocale::German, QLocale::Germany))); }
    ~GermanNamesScope() { SetFormatSettings(); }
    GermanNamesScope(const GermanNamesScope&) = delete;
    GermanNamesScope& operator=(const GermanNamesScope&) = delete;
};
