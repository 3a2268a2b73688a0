// Date services: the date format and the epoch, day numbers of calendar
// dates, and dates written as text and read back from it.
//
// Dates are Julian Day Numbers (rt::Value::date); 0 is the empty date. The
// calendar is the Gregorian one, and the dates run from 1 January 1 to
// 31 December 9999.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

inline constexpr std::string_view kDefaultDateFormat = "mm/dd/yy";
inline constexpr int kDefaultEpoch = 1900;
inline constexpr int kLastYear = 9999;

// The date format: runs of the letters d, m and y (either case) are the day,
// the month and the year, each written in the run's width with leading zeros
// (a year run shorter than four keeps the year's last digits); every other
// character stands as it is. A format without one of the three runs, or with
// a letter in two runs, raises the argument error and leaves the format as it was.
void setDateFormat(std::string_view format);
const std::string& dateFormat();

// The first of the hundred years in which a two-digit year falls (1900: 0 to
// 99 are 1900 to 1999). A year outside 0 to 9999 raises the argument error.
void setEpoch(int year);
int epoch();

// The day number of a calendar date; 0 when it forms no date (a month outside
// 1 to 12, a day the month does not have, a year outside 1 to 9999).
std::int32_t julianDayOf(std::chrono::year_month_day date);
// The calendar date of a day number other than 0.
std::chrono::year_month_day calendarDateOf(std::int32_t julianDay);

// The date in the active format; the empty date gives the format with a blank
// for every letter of its runs.
std::string dateText(std::int32_t julianDay);

// The date that a text names in the active format: the digits are gathered
// into the fields in the format's order, each field ended by the first
// non-digit after its digits, other non-digits passed over, the rest after the
// third field ignored; a missing field reads 0. A year below 100 falls in the
// hundred years from the epoch. A text that forms no date gives 0.
std::int32_t dateFromText(std::string_view text);

}  // namespace rt
