// MVRESTORE on arbitrary file bytes: never a crash, an overread or a leak; and
// what it restores, saved with MVSAVE and restored again, comes back the same.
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

namespace {

using Variables = std::vector<std::pair<std::string, rt::Value>>;

const std::string& folder() {
  static const std::string path = [] {
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
    const auto dir = base / ("korvelo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return path;
}

// Restores `file` into a fresh routine and takes what it holds; with `saveTo`,
// saves it there too before the routine returns.
Variables restore(const std::string& file, const std::string* saveTo) {
  rt::releaseAll();
  rt::Scope routine("FUZZ");
  (void)settings::MVRESTORE({rt::Value::text(file), rt::Value::logical(true)});
  Variables variables;
  for (auto name = rt::firstName(); name; name = rt::nextName(*name))
    variables.emplace_back(*name, *rt::findVisible(*name));
  if (saveTo) settings::MVSAVE({rt::Value::text(*saveTo), rt::Value::text("*"), rt::Value::logical(true)});
  return variables;
}

// Equal in everything the file stores, doubles bit for bit (NaN included).
bool same(const rt::Value& a, const rt::Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case rt::Kind::Text: return a.text() == b.text();
    case rt::Kind::Number:
      return a.isInteger() == b.isInteger() && a.width() == b.width() && a.decimals() == b.decimals() &&
             std::bit_cast<std::uint64_t>(a.numberValue()) == std::bit_cast<std::uint64_t>(b.numberValue());
    case rt::Kind::Date: return a.julianDay() == b.julianDay();
    case rt::Kind::Timestamp: return a.julianDay() == b.julianDay() && a.milliseconds() == b.milliseconds();
    case rt::Kind::Logical: return a.logical() == b.logical();
    case rt::Kind::Absent:
    case rt::Kind::List:
    case rt::Kind::CodeBlock:
    case rt::Kind::Object:
      return false;  // the reader never makes these
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string given = folder() + "/given.mem";
  const std::string again = folder() + "/again.mem";
  {
    std::ofstream out(given, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const Variables first = restore(given, &again);
  const Variables second = restore(again, nullptr);
  rt::releaseAll();
  if (first.size() != second.size()) std::abort();
  for (std::size_t i = 0; i < first.size(); ++i)
    if (first[i].first != second[i].first || !same(first[i].second, second[i].second)) std::abort();
  return 0;
}
