#include "kalender/ical/IcalImport.h"
