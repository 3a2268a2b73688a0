/*
 * Keeps one process-wide date format and epoch in a lazily built Settings, and converts between
 * day numbers, calendar dates and text through them. A format is parsed once into its three runs
 * in the order they appear. dateText walks the format's characters and uses those runs in that
 * same order, while dateFromText maps its three digit groups onto the fields by that order. Day
 * numbers are std::chrono sys_days shifted by the day number of 1970, so the calendar rules are
 * the library's.
 */
#include "runtime/dates.h"

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/errors.h"

namespace rt {

namespace {

using namespace std::chrono;

// The Julian Day Number of 1 January 1970, the start of sys_days.
constexpr std::int32_t kUnixEpochDay = 2440588;

enum class Field { Day, Month, Year };

// A maximal stretch of one field's letters in a format; its length is the printed width.
struct Run {
  Field field;
  std::size_t width;
};

// A format and its three runs, in the order it names them.
struct Format {
  std::string text;
  std::array<Run, 3> runs;
};

std::optional<Field> fieldOf(char c) {
  switch (c) {
    case 'd': case 'D': return Field::Day;
    case 'm': case 'M': return Field::Month;
    case 'y': case 'Y': return Field::Year;
    default: return std::nullopt;
  }
}

// Scans maximal runs of one field's letters and skips every other character, so "mm/dd/yy" gives
// Month 2, Day 2, Year 2. A field seen twice returns nullopt, so at most three runs are stored and
// runs is never overrun.
std::optional<Format> parseFormat(std::string_view text) {
  Format format{std::string(text), {}};
  std::size_t count = 0;
  bool seen[3] = {};
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Field> field = fieldOf(text[i]);
    if (!field) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && fieldOf(text[end]) == field) ++end;
    bool& already = seen[static_cast<int>(*field)];
    if (already) return std::nullopt;
    already = true;
    format.runs[count++] = Run{*field, end - i};
    i = end;
  }
  if (count != 3) return std::nullopt;
  return format;
}

struct Settings {
  // The default format is dereferenced unchecked, so it must parse; both fields start from the
  // header's defaults on first use.
  Format format = *parseFormat(kDefaultDateFormat);
  int epoch = kDefaultEpoch;
};

// One static instance, built at the first call and shared by every function here.
Settings& settings() {
  static Settings s;
  return s;
}

std::string zeroPadded(long long number, std::size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string fieldText(const year_month_day& date, Field field, std::size_t width) {
  switch (field) {
    case Field::Day: return zeroPadded(static_cast<unsigned>(date.day()), width);
    case Field::Month: return zeroPadded(static_cast<unsigned>(date.month()), width);
    case Field::Year: {
      long long year = static_cast<int>(date.year());
      if (width < 4) {
        long long modulus = 1;
        for (std::size_t i = 0; i < width; ++i) modulus *= 10;
        // Keeps the last `width` digits as a non-negative number: year 1987 with width 2 gives
        // modulus 100 and 87, printed "87".
        year = (year % modulus + modulus) % modulus;
      }
      return zeroPadded(year, width);
    }
  }
  return {};
}

// A field's digits beyond this can name no day, month or year; reading stops
// growing there, so no number of digits overflows.
constexpr std::int64_t kFieldCap = 100000;

}  // namespace

void setDateFormat(std::string_view format) {
  std::optional<Format> parsed = parseFormat(format);
  if (!parsed) raiseArgumentError("SET DATE FORMAT", {Value::text(std::string(format))});
  settings().format = *std::move(parsed);
}

const std::string& dateFormat() { return settings().format.text; }

void setEpoch(int year) {
  if (year < 0 || year > kLastYear) raiseArgumentError("SET EPOCH", {Value::integer(year)});
  settings().epoch = year;
}

int epoch() { return settings().epoch; }

std::int32_t julianDayOf(year_month_day date) {
  if (!date.ok() || date.year() < year{1} || date.year() > year{kLastYear}) return 0;
  // sys_days counts days from 1 January 1970, so that date gives 0 + 2440588.
  return static_cast<std::int32_t>(sys_days(date).time_since_epoch().count()) + kUnixEpochDay;
}

year_month_day calendarDateOf(std::int32_t julianDay) {
  // The subtraction is done in 64 bits.
  return year_month_day(sys_days(days(static_cast<std::int64_t>(julianDay) - kUnixEpochDay)));
}

std::string dateText(std::int32_t julianDay) {
  const Format& format = settings().format;
  const year_month_day date = calendarDateOf(julianDay);
  std::string text;
  std::size_t run = 0;
  for (std::size_t i = 0; i < format.text.size();) {
    if (!fieldOf(format.text[i])) {
      text += format.text[i++];
      continue;
    }
    const Run& r = format.runs[run++];
    // The empty date prints as many blanks as the run is wide, so "mm/dd/yy" gives "  /  /  ".
    text += julianDay == 0 ? std::string(r.width, ' ') : fieldText(date, r.field, r.width);
    // Advancing by the run's width skips exactly the letters parseFormat counted for it.
    i += r.width;
  }
  return text;
}

std::int32_t dateFromText(std::string_view text) {
  std::int64_t values[3] = {};
  std::size_t field = 0;
  bool inDigits = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // The cap keeps each value at most kFieldCap, so the next multiply by 10 stays well inside
      // int64.
      values[field] = std::min(values[field] * 10 + (c - '0'), kFieldCap);
      inDigits = true;
    } else if (inDigits) {
      inDigits = false;
      // The field index moves on only at a non-digit that follows digits, so leading or repeated
      // separators are passed over.
      if (++field == 3) break;
    }
  }
  std::int64_t day = 0, month = 0, yearNumber = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    switch (settings().format.runs[i].field) {
      case Field::Day: day = values[i]; break;
      case Field::Month: month = values[i]; break;
      case Field::Year: yearNumber = values[i]; break;
    }
  }
  if (yearNumber < 100) {
    const int first = settings().epoch;
    // Puts a short year into the epoch's century, and a century later if it falls before the
    // epoch: epoch 1950 and "49" give 1949, which is below 1950, so 2049; "87" gives 1987.
    yearNumber += first - first % 100;
    if (yearNumber < first) yearNumber += 100;
  }
  // These are only rough range checks; a day the month lacks, such as 31 April, passes here and is
  // refused by julianDayOf's ok() test. The year bound is checked before the cast to int.
  if (day < 1 || day > 31 || month < 1 || month > 12 || yearNumber > kLastYear) return 0;
  return julianDayOf(year{static_cast<int>(yearNumber)} / static_cast<unsigned>(month) / static_cast<unsigned>(day));
}

}  // namespace rt
