// Dates read from arbitrary text: the result is the empty date or a day of the
// years 1 to 9999, and under a format with a four-digit year the date written
// back reads as the same day. Input: one byte choosing the format and the
// epoch, then the text.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "runtime/dates.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

struct Setting {
  const char* format;
  bool fourDigitYear;
};

constexpr Setting kSettings[] = {
    {"mm/dd/yy", false}, {"dd.mm.yyyy", true}, {"mm/dd/yyyy", true}, {"yyyy-mm-dd", true}, {"yy.mm.dd", false},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  if (size < 1) return 0;
  const Setting& setting = kSettings[input[0] % std::size(kSettings)];
  rt::setDateFormat(setting.format);
  rt::setEpoch(input[0] & 0x80 ? 1950 : rt::kDefaultEpoch);
  const std::string_view text(reinterpret_cast<const char*>(input + 1), size - 1);
  const std::int32_t day = rt::dateFromText(text);
  if (day == 0) return 0;
  const auto date = rt::calendarDateOf(day);
  check(date.ok() && date.year() >= std::chrono::year{1} && date.year() <= std::chrono::year{rt::kLastYear});
  check(rt::julianDayOf(date) == day);
  if (setting.fourDigitYear && date.year() >= std::chrono::year{100}) check(rt::dateFromText(rt::dateText(day)) == day);
  return 0;
}
