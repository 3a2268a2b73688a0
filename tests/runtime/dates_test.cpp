/*
 * Tests the date settings and conversions. Day numbers are Julian day numbers, with 0 for no date.
 * dateText writes a day in the chosen format, and dateFromText reads one back, placing a year
 * below 100 in the hundred years that start at the epoch. The format and epoch are shared
 * settings, so TearDown restores their defaults. A bad setting raises an Argument error and keeps
 * the old value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "runtime/dates.h"
#include "runtime/errors.h"

namespace {

using namespace std::chrono;

// An invalid date, or one out of range, gives 0.
std::int32_t day(int y, unsigned m, unsigned d) { return rt::julianDayOf(year{y} / m / d); }

class Dates : public testing::Test {
 protected:
  void TearDown() override {
    rt::setDateFormat(rt::kDefaultDateFormat);
    rt::setEpoch(rt::kDefaultEpoch);
  }
};

TEST_F(Dates, DefaultsAreMonthDayTwoDigitYearAndEpoch1900) {
  EXPECT_EQ(rt::dateFormat(), "mm/dd/yy");
  EXPECT_EQ(rt::epoch(), 1900);
}

TEST_F(Dates, DayNumbersAreJulianDayNumbers) {
  // The range runs from year 1 to 9999; February 29 of a common year, month 13, year 0 and year
  // 10000 all give 0.
  EXPECT_EQ(day(2000, 1, 1), 2451545);
  EXPECT_EQ(day(1970, 1, 1), 2440588);
  EXPECT_EQ(day(1, 1, 1), 1721426);
  EXPECT_EQ(day(9999, 12, 31), 5373484);
  EXPECT_EQ(rt::calendarDateOf(2451545), year{2000} / 1 / 1);
  EXPECT_EQ(day(2023, 2, 29), 0);
  EXPECT_EQ(day(2023, 13, 1), 0);
  EXPECT_EQ(day(10000, 1, 1), 0);
  EXPECT_EQ(day(0, 1, 1), 0);
}

TEST_F(Dates, WrittenInTheFormat) {
  // Format letters are read in any case. Day 0 keeps the separators and puts blanks where the
  // digits go, keeping the width.
  const struct {
    const char* format;
    std::int32_t date;
    const char* expected;
  } kCases[] = {
      {"mm/dd/yy", day(2023, 3, 5), "03/05/23"},
      {"mm/dd/yy", day(1999, 12, 31), "12/31/99"},
      {"mm/dd/yy", day(2000, 1, 1), "01/01/00"},
      {"mm/dd/yy", 0, "  /  /  "},
      {"dd.mm.yyyy", day(2023, 3, 15), "15.03.2023"},
      {"dd.mm.yyyy", day(1, 1, 1), "01.01.0001"},
      {"dd.mm.yyyy", 0, "  .  .    "},
      {"mm/dd/yyyy", day(2024, 2, 29), "02/29/2024"},
      {"YYYY-MM-DD", day(2023, 3, 15), "2023-03-15"},
      {"yy.mm.dd", day(2009, 10, 2), "09.10.02"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.format);
    rt::setDateFormat(c.format);
    EXPECT_EQ(rt::dateText(c.date), c.expected);
  }
}

TEST_F(Dates, ReadFromText) {
  // With epoch 1950, a two-digit year from 50 lands in 1950 to 1999 and one below 50 in the next
  // century: 50 reads 1950 and 49 reads 2049.
  const struct {
    const char* format;
    int epoch;
    const char* text;
    std::int32_t expected;
  } kCases[] = {
      {"mm/dd/yy", 1900, "03/05/23", day(1923, 3, 5)},
      {"mm/dd/yy", 1900, "12/31/99", day(1999, 12, 31)},
      {"mm/dd/yy", 1950, "03/05/23", day(2023, 3, 5)},
      {"mm/dd/yy", 1950, "03/05/50", day(1950, 3, 5)},
      {"mm/dd/yy", 1950, "03/05/49", day(2049, 3, 5)},
      {"mm/dd/yy", 1900, "03/05/2023", day(2023, 3, 5)},
      {"dd.mm.yyyy", 1900, "15.03.2023", day(2023, 3, 15)},
      {"dd.mm.yyyy", 1900, "15.03.0099", day(1999, 3, 15)},  // below 100 whatever its digits
      {"dd.mm.yyyy", 1900, "5.3.2023", day(2023, 3, 5)},
      {"dd.mm.yyyy", 1900, "  15 - 03 -- 2023 and more", day(2023, 3, 15)},
      {"dd.mm.yyyy", 1900, "15.03.2023.07", day(2023, 3, 15)},
      {"dd.mm.yyyy", 1900, "15.03.", day(1900, 3, 15)},  // a missing year reads 0
      {"dd.mm.yyyy", 1900, "15.03.   1", day(1901, 3, 15)},
      {"dd.mm.yyyy", 1900, "  .  .   1", 0},
      {"dd.mm.yyyy", 1900, "", 0},
      {"dd.mm.yyyy", 1900, "  .  .    ", 0},
      {"dd.mm.yyyy", 1900, "29.02.2024", day(2024, 2, 29)},
      {"dd.mm.yyyy", 1900, "29.02.2023", 0},
      {"dd.mm.yyyy", 1900, "29.02.2000", day(2000, 2, 29)},
      {"dd.mm.yyyy", 1900, "29.02.1900", 0},
      {"dd.mm.yyyy", 1900, "31.04.2023", 0},
      {"dd.mm.yyyy", 1900, "00.04.2023", 0},
      {"dd.mm.yyyy", 1900, "01.13.2023", 0},
      {"dd.mm.yyyy", 1900, "01.00.2023", 0},
      {"dd.mm.yyyy", 1900, "31.12.9999", day(9999, 12, 31)},
      {"dd.mm.yyyy", 1900, "01.01.10000", 0},
      {"dd.mm.yyyy", 1900, "01.01.****", day(1900, 1, 1)},
      {"dd.mm.yyyy", 1900, "1.1.99999999999999999999999", 0},
      {"mm/dd/yyyy", 1900, "02/28/2024", day(2024, 2, 28)},
      {"yyyy-mm-dd", 1900, "2023-03-15", day(2023, 3, 15)},
  };
  // The fields are read in the format's order from runs of digits, skipping other characters and
  // ignoring what follows the last field. A year that is missing or below 100 is placed from the
  // epoch, so '15.03.' reads 1900 and '0099' reads 1999. A day, month or year that is invalid or
  // too large gives 0.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.text);
    rt::setDateFormat(c.format);
    rt::setEpoch(c.epoch);
    EXPECT_EQ(rt::dateFromText(c.text), c.expected);
  }
}

// From the year 100 on: below it a year falls in the hundred years from the epoch.
TEST_F(Dates, ThereAndBackUnderFourDigitYears) {
  for (const char* format : {"dd.mm.yyyy", "mm/dd/yyyy"}) {
    rt::setDateFormat(format);
    // The days cover both ends of the range, February 28 of 1900, which is no leap year, and
    // February 29 of a leap year.
    for (const std::int32_t d : {day(100, 1, 1), day(1900, 2, 28), day(2024, 2, 29), day(9999, 12, 31)}) {
      SCOPED_TRACE(std::string(format) + " " + rt::dateText(d));
      EXPECT_EQ(rt::dateFromText(rt::dateText(d)), d);
    }
  }
}

TEST_F(Dates, BadSettingsAreArgumentErrorsAndChangeNothing) {
  // Formats with fewer or more than three fields, or with none, are refused. protectedCall with no
  // handler still gives the error back as a value.
  for (const char* format : {"dd.mm", "dd.mm.yy.dd", "", "x"}) {
    SCOPED_TRACE(format);
    const auto error = rt::protectedCall(nullptr, [&] { rt::setDateFormat(format); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->genCode, rt::GenCode::Argument);
    EXPECT_EQ(rt::dateFormat(), "mm/dd/yy");
  }
  // An epoch of -1 or 10000 is refused and 1900 stays.
  for (const int year : {-1, 10000}) {
    SCOPED_TRACE(year);
    const auto error = rt::protectedCall(nullptr, [&] { rt::setEpoch(year); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(rt::epoch(), 1900);
  }
}

}  // namespace
