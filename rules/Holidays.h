#pragma once
// German public holidays and memorial Sundays per federal state, computed from the year (Easter,
// the fourth Sunday of Advent and fixed days), never stored.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// Region numbers: 0 no state, 1..16 the federal states in alphabetical order, 17 every state.
constexpr int RegionNone = 0;
constexpr int RegionAll = 17;
constexpr int RegionCount = 18;

// Easter Sunday of the Gregorian year (Gauss with M = 24, N = 5 for every year). Year 0 has no
// calendar date and gives an invalid QDate.
QDate EasterDate(quint16 Year);

// Name of the holiday on Datum's calendar date for the region, or the empty text. The time of
// day never matters.
QString HolidayName(const QDate& Datum, int Region);
QString HolidayName(const QDateTime& Datum, int Region);

bool IsHoliday(const QDate& Datum, int Region);
bool IsHoliday(const QDateTime& Datum, int Region);

// Clears List and fills it with the short-date texts (process-wide format) of every holiday that applies to the region
// in Datum's year, in table order. A null List is left alone.
void HolidayList(QStringList* List, const QDate& Datum, int Region);
void HolidayList(QStringList* List, const QDateTime& Datum, int Region);

// Display name of a region; the empty text outside 0..17.
QString RegionName(int Region);
// The region itself when it is one of 0..17, otherwise no state: a settings file may hold anything.
constexpr int ValidRegion(int Region) { return Region >= RegionNone && Region <= RegionAll ? Region : RegionNone; }

struct THoliday {
    QDate Datum;
    QString Name;
};

// Every holiday that applies to the region in the year, in table order. A date may appear twice
// (1 May 2008 is Christi Himmelfahrt and Maifeiertag); HolidayName takes the first.
std::vector<THoliday> HolidaysOfYear(int Year, int Region);
