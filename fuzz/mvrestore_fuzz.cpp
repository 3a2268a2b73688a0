// MVRESTORE on arbitrary file bytes, with any mask, include flag and additive
// flag: never a crash, an overread or a leak; it restores only the names the
// mask selects; what it restores, saved with MVSAVE under the same mask and
// restored again, comes back the same, with the last record as the result.
// Input: a flags byte (bit 0 additive, bit 1 include), a byte giving the
// mask's length, the mask, then the file.
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/memvars.h"
#include "settings/mvfile.h"
#include "settings/name_mask.h"

namespace {

using Variables = std::vector<std::pair<std::string, rt::Value>>;

void check(bool holds) {
  if (!holds) std::abort();
}

// A folder of this process's own, removed with what it holds when it ends.
class Folder {
 public:
  Folder() {
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
    path_ = base / ("korvelo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::string file(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const Folder& folder() {
  static const Folder f;
  return f;
}

struct Restored {
  Variables variables;
  rt::Value result;
};

// Restores `file` into a fresh routine and takes what it holds; with `saveTo`,
// saves it there too (under `mask` and `include`) before the routine returns.
Restored restore(const std::string& file, const std::string& mask, bool include, bool additive,
                 const std::string* saveTo) {
  rt::releaseAll();
  rt::Scope routine("FUZZ");
  Restored restored;
  restored.result = settings::MVRESTORE(
      {rt::Value::text(file), rt::Value::logical(additive), rt::Value::text(mask), rt::Value::logical(include)});
  for (auto name = rt::firstName(); name; name = rt::nextName(*name))
    restored.variables.emplace_back(*name, *rt::findVisible(*name));
  if (saveTo) settings::MVSAVE({rt::Value::text(*saveTo), rt::Value::text(mask), rt::Value::logical(include)});
  return restored;
}

// Equal in everything the file stores, doubles bit for bit (NaN included).
bool same(const rt::Value& a, const rt::Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case rt::Kind::Absent: return true;
    case rt::Kind::Text: return a.text() == b.text();
    case rt::Kind::Number:
      return a.isInteger() == b.isInteger() && a.width() == b.width() && a.decimals() == b.decimals() &&
             std::bit_cast<std::uint64_t>(a.numberValue()) == std::bit_cast<std::uint64_t>(b.numberValue());
    case rt::Kind::Date: return a.julianDay() == b.julianDay();
    case rt::Kind::Timestamp: return a.julianDay() == b.julianDay() && a.milliseconds() == b.milliseconds();
    case rt::Kind::Logical: return a.logical() == b.logical();
    case rt::Kind::List:
    case rt::Kind::CodeBlock:
    case rt::Kind::Object:
      return false;  // the reader never makes these
  }
  return false;
}

bool sameVariables(const Variables& a, const Variables& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].first != b[i].first || !same(a[i].second, b[i].second)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool additive = (data[0] & 1) != 0;
  const bool include = (data[0] & 2) != 0;
  const std::size_t maskLength = std::min<std::size_t>(data[1], size - 2);
  const std::string mask(reinterpret_cast<const char*>(data + 2), maskLength);
  data += 2 + maskLength;
  size -= 2 + maskLength;

  const std::string given = folder().file("given.mem");
  const std::string again = folder().file("again.mem");
  const std::string all = folder().file("all.mem");
  {
    std::ofstream out(given, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const Restored first = restore(given, mask, include, additive, &again);
  const bool everyName = mask.starts_with('*');
  for (const auto& [name, value] : first.variables) check(everyName || settings::matchNameMask(name, mask) == include);

  // Saved under the same mask, every restored variable is written, in walk order.
  const Restored second = restore(again, "*", true, true, &all);
  check(sameVariables(first.variables, second.variables));
  check(second.variables.empty() ? second.result.isAbsent() : same(second.result, second.variables.back().second));
  const Restored third = restore(all, "*", true, false, nullptr);
  check(sameVariables(first.variables, third.variables));
  rt::releaseAll();
  return 0;
}
