#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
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

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr std::int64_t kMsPerDay = 86400000;

// The whole file, read into one buffer of the file's size that is never
// cleared first: every byte it hands on was read. A file that grows meanwhile
// is read on to its new end, the buffer doubling; a read that fails ends the
// data there, like the end of the file: what came before is read as usual.
class FileImage {
 public:
  explicit FileImage(rt::File& file) {
    std::uint64_t expected = 0;
    if (file.size(expected)) expected = 0;  // size unknown: start small and grow
    // One byte more than the file holds, so that the first read already shows its end.
    std::size_t capacity = static_cast<std::size_t>(expected) + 1;
    bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    for (;;) {
      std::size_t got = 0;
      const int error = file.read(bytes_.get() + size_, capacity - size_, got);
      size_ += got;
      if (error || size_ < capacity) return;
      capacity *= 2;
      auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
      std::memcpy(larger.get(), bytes_.get(), size_);
      bytes_ = std::move(larger);
    }
  }

  std::span<const std::uint8_t> bytes() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
};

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

using HeaderView = std::span<const std::uint8_t, mvfile::kHeaderSize>;

// A complete record in the file image: its header and its value part.
struct Record {
  HeaderView header;
  std::span<const std::uint8_t> value;
};

rt::Value valueOf(const Record& record) {
  switch (mvfile::headerType(record.header)) {
    case mvfile::kText: {
      // The last byte is the writer's NUL; a length of 0 leaves nothing to drop.
      const std::size_t textBytes = record.value.empty() ? 0 : record.value.size() - 1;
      return rt::Value::text(std::string(reinterpret_cast<const char*>(record.value.data()), textBytes));
    }
    case mvfile::kNumber:
      return numberFrom(mvfile::get_f64le(record.value.data()), record.header[mvfile::kLengthOffset],
                        record.header[mvfile::kDecimalsOffset]);
    case mvfile::kDate: return dateFrom(mvfile::get_f64le(record.value.data()));
    case mvfile::kTimestamp: return timestampFrom(mvfile::get_f64le(record.value.data()));
    case mvfile::kLogical: return rt::Value::logical(record.value[0] != 0);
    default: return rt::Value();  // never asked: records of other letters are passed over
  }
}

// Restores the records of a whole file image; returns the last complete
// record's value. Only the records that the mask selects are made into
// values as they are met; the last one is made once more at the end, so
// that no record's value is copied in passing.
rt::Value restoreRecords(std::span<const std::uint8_t> bytes, std::string_view mask, bool include) {
  mvfile::ByteReader reader(bytes);
  std::optional<Record> last;
  for (;;) {
    const auto headerBytes = reader.take(mvfile::kHeaderSize);
    if (reader.failed()) break;  // the closing byte, the end, or a cut header
    const HeaderView header(headerBytes.data(), mvfile::kHeaderSize);
    const std::optional<std::size_t> size = mvfile::valueSize(header);
    if (!size) continue;
    const auto value = reader.take(*size);
    if (reader.failed()) break;  // a cut value part: the file ends inside it
    last = Record{header, value};
    const std::string_view name = mvfile::headerName(header);
    if (matchNameMask(name, mask) != include) continue;
    // The writer never makes these; no variable can have such a name.
    if (name.empty() || name.front() == ' ') continue;
    rt::assign(name, valueOf(*last));
  }
  return last ? valueOf(*last) : rt::Value();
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
  const FileImage image(file);
  (void)file.close();
  return restoreRecords(image.bytes(), mask, include);
}

}  // namespace settings
