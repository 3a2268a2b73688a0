#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/memvars.h"
#include "settings/mvfile.h"
#include "settings/mvfile_format.h"
#include "settings/name_mask.h"

namespace settings {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr std::int64_t kMsPerDay = 86400000;

// The whole file. A read that fails ends the data there, like the end of the
// file: what came before is read as usual.
Bytes readAll(rt::File& file) {
  Bytes bytes;
  for (;;) {
    const std::size_t have = bytes.size();
    bytes.resize(have + kReadChunk);
    std::size_t got = 0;
    const int error = file.read(bytes.data() + have, kReadChunk, got);
    bytes.resize(have + got);
    if (error || got < kReadChunk) return bytes;
  }
}

bool fitsInt32(double value) { return value > -2147483649.0 && value < 2147483648.0; }

// Bytes 16 and 17 hold the total width and the decimals; a width that makes no
// sense takes the default width of the value.
rt::Value numberFrom(double value, int totalWidth, int decimals) {
  int width = decimals != 0 ? totalWidth - (decimals + 1) : totalWidth;
  if (width < 1 || width > 254) width = rt::defaultNumberWidth(value);
  const bool whole = std::isfinite(value) && value == std::trunc(value) && value >= -kTwoTo63 && value < kTwoTo63;
  if (decimals == 0 && whole) return rt::Value::integer(static_cast<std::int64_t>(value), width);
  return rt::Value::number(value, width, decimals);
}

// The day number, truncated toward zero. A value no date can hold (not a
// number, or beyond 32 bits) reads as the empty date.
rt::Value dateFrom(double value) {
  return rt::Value::date(fitsInt32(value) ? static_cast<std::int32_t>(value) : 0);
}

// Rounded to the millisecond, then split into day and time of day, the time
// always within the day (also before day 0). A value no timestamp can hold
// reads as the empty timestamp.
rt::Value timestampFrom(double value) {
  const double total = std::floor(value * mvfile::kMillisecondsPerDay + 0.5);
  if (!(total >= -kTwoTo63 && total < kTwoTo63)) return rt::Value::timestamp(0, 0);
  const auto ms = static_cast<std::int64_t>(total);
  std::int64_t day = ms / kMsPerDay;
  std::int64_t time = ms % kMsPerDay;
  if (time < 0) {
    time += kMsPerDay;
    --day;
  }
  if (!fitsInt32(static_cast<double>(day))) return rt::Value::timestamp(0, 0);
  return rt::Value::timestamp(static_cast<std::int32_t>(day), static_cast<std::int32_t>(time));
}

// The value part of a record of the given header, or nullopt for a type
// letter the file does not know (the record is its header alone). A cut value
// part sets the reader's failure flag.
using HeaderView = std::span<const std::uint8_t, mvfile::kHeaderSize>;

std::optional<rt::Value> readValue(mvfile::ByteReader& reader, HeaderView header) {
  switch (mvfile::headerType(header)) {
    case mvfile::kText: {
      const std::size_t length = mvfile::get_u16le(header.data() + mvfile::kLengthOffset);
      const auto part = reader.take(length);
      // The last byte is the writer's NUL; a length of 0 leaves nothing to drop.
      const std::size_t textBytes = part.empty() ? 0 : part.size() - 1;
      return rt::Value::text(std::string(reinterpret_cast<const char*>(part.data()), textBytes));
    }
    case mvfile::kNumber: {
      const double value = reader.f64le();
      return numberFrom(value, header[mvfile::kLengthOffset], header[mvfile::kDecimalsOffset]);
    }
    case mvfile::kDate: return dateFrom(reader.f64le());
    case mvfile::kTimestamp: return timestampFrom(reader.f64le());
    case mvfile::kLogical: return rt::Value::logical(reader.u8() != 0);
    default: return std::nullopt;
  }
}

// Restores the records of a whole file image; returns the last complete record's value.
rt::Value restoreRecords(std::span<const std::uint8_t> bytes, std::string_view mask, bool include) {
  mvfile::ByteReader reader(bytes);
  rt::Value result;
  for (;;) {
    const auto headerBytes = reader.take(mvfile::kHeaderSize);
    if (reader.failed()) break;  // the closing byte, the end, or a cut header
    const HeaderView header(headerBytes.data(), mvfile::kHeaderSize);
    std::optional<rt::Value> value = readValue(reader, header);
    if (reader.failed()) break;  // a cut value part: the file ends inside it
    if (!value) continue;
    result = *value;
    const std::string_view name = mvfile::headerName(header);
    if (matchNameMask(name, mask) != include) continue;
    // The writer never makes these; no variable can have such a name.
    if (name.empty() || name.front() == ' ') continue;
    rt::assign(name, std::move(*value));
  }
  return result;
}

}  // namespace

rt::Value MVRESTORE(const std::vector<rt::Value>& args) {
  if (args.size() < 2 || !args[0].isText() || !args[1].isLogical())
    rt::raiseArgumentError("__MVRESTORE", args, kRestoreArgumentsCode);
  const std::string givenName = args[0].text();
  const bool additive = args[1].logical();
  const std::string mask =
      (args.size() > 2 && args[2].isText() && !args[2].text().starts_with('*')) ? args[2].text() : "*";
  const bool include = args.size() > 3 && args[3].isLogical() ? args[3].logical() : true;

  if (!additive) rt::releaseAll();
  const std::string fileName = completeFileName(givenName);
  rt::File file;
  for (bool retried = false;; retried = true) {
    const int error = rt::openForReading(fileName, file);
    if (!error) break;
    const std::string& reported = retried ? fileName : givenName;
    if (rt::raise(rt::fileError(rt::GenCode::Open, kOpenErrorCode, reported, error)) == rt::Answer::Retry)
      continue;
    return rt::Value::logical(false);
  }
  const Bytes bytes = readAll(file);
  (void)file.close();
  return restoreRecords(bytes, mask, include);
}

}  // namespace settings
