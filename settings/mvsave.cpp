#include <cstdint>
#include <string>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/memvars.h"
#include "settings/mvfile.h"
#include "settings/mvfile_format.h"
#include "settings/name_mask.h"

namespace settings {

namespace {

// Records are collected and written in pieces of about this size.
constexpr std::size_t kWriteChunk = 64 * 1024;

void appendBytes(std::string& out, const std::uint8_t* bytes, std::size_t count) {
  out.append(reinterpret_cast<const char*>(bytes), count);
}

void appendHeader(std::string& out, std::string_view name, char type, std::uint8_t byte16, std::uint8_t byte17) {
  const mvfile::Header header = mvfile::makeHeader(name, type, byte16, byte17);
  appendBytes(out, header.data(), header.size());
}

void appendDouble(std::string& out, double value) {
  std::uint8_t bytes[mvfile::kDoubleSize];
  mvfile::put_f64le(bytes, value);
  appendBytes(out, bytes, sizeof bytes);
}

// What MVSAVE hands saveVariableRecord for every name.
struct SaveContext {
  std::string_view mask;
  bool include = true;
  std::string& records;  // record bytes waiting to be written to the file
};

// Appends the record of one variable to context.records when the variable is
// selected (its full name tested against the mask) and holds text, a number,
// a date, a timestamp or a logical. Returns true, so that the walk goes on.
bool saveVariableRecord(std::string_view name, const rt::Value& value, SaveContext& context) {
  if (matchNameMask(name, context.mask) != context.include) return true;
  const std::string upper = rt::upperName(name);
  std::string& out = context.records;
  switch (value.kind()) {
    case rt::Kind::Text: {
      const std::string& text = value.text();
      const std::size_t stored = std::min(text.size(), mvfile::kMaxTextBytes);
      std::uint8_t length[2];
      mvfile::put_u16le(length, static_cast<std::uint16_t>(stored + 1));
      appendHeader(out, upper, mvfile::kText, length[0], length[1]);
      out.append(text, 0, stored);
      out.push_back('\0');
      break;
    }
    case rt::Kind::Number: {
      const int decimals = value.decimals();
      const int totalWidth = value.width() + (decimals != 0 ? decimals + 1 : 0);
      // Both are one byte in the file; wider values keep their low 8 bits.
      appendHeader(out, upper, mvfile::kNumber, static_cast<std::uint8_t>(totalWidth),
                   static_cast<std::uint8_t>(decimals));
      appendDouble(out, value.numberValue());
      break;
    }
    case rt::Kind::Date:
      appendHeader(out, upper, mvfile::kDate, 1, 0);
      appendDouble(out, static_cast<double>(value.julianDay()));
      break;
    case rt::Kind::Timestamp:
      appendHeader(out, upper, mvfile::kTimestamp, 1, 0);
      appendDouble(out, static_cast<double>(value.julianDay()) +
                            static_cast<double>(value.milliseconds()) / mvfile::kMillisecondsPerDay);
      break;
    case rt::Kind::Logical:
      appendHeader(out, upper, mvfile::kLogical, 1, 0);
      out.push_back(value.logical() ? '\1' : '\0');
      break;
    case rt::Kind::Absent:     // declared without a value
    case rt::Kind::List:
    case rt::Kind::CodeBlock:
    case rt::Kind::Object:
      break;  // the file has no record for these
  }
  return true;
}

// Writes every selected variable and the closing byte to `file`, then pushes
// it to the disk and closes it. Returns 0, or the OS code of the first failure.
int writeRecords(rt::File& file, std::string_view mask, bool include) {
  std::string records;
  SaveContext context{mask, include, records};
  for (auto name = rt::firstName(); name; name = rt::nextName(*name)) {
    if (const rt::Value* value = rt::findVisible(*name)) saveVariableRecord(*name, *value, context);
    if (records.size() >= kWriteChunk) {
      if (const int error = file.write(records.data(), records.size())) return error;
      records.clear();
    }
  }
  records.push_back(static_cast<char>(mvfile::kEndOfFile));
  if (const int error = file.write(records.data(), records.size())) return error;
  if (const int error = file.flush()) return error;
  return file.close();
}

}  // namespace

void MVSAVE(const std::vector<rt::Value>& args) {
  if (args.size() != 3 || !args[0].isText() || !args[1].isText() || !args[2].isLogical())
    rt::raiseArgumentError("__MVSAVE", args, kSaveArgumentsCode);
  const std::string& givenName = args[0].text();
  const std::string fileName = completeFileName(givenName);
  const std::string mask = args[1].text().starts_with('*') ? "*" : args[1].text();
  const bool include = args[2].logical();

  // Each road that fails raises the error naming the file that failed, after
  // the new file is gone; the old file stays as it was on every one of them.
  for (bool retried = false;; retried = true) {
    rt::File old, fresh;
    std::string newName;
    int error = rt::claimForReplacing(fileName, old);
    std::string failed = retried ? fileName : givenName;
    if (!error) {
      error = rt::createSibling(fileName, newName, fresh);
      failed = newName;
    }
    if (error) {
      if (rt::raise(rt::fileError(rt::GenCode::Create, kCreateErrorCode, failed, error)) == rt::Answer::Retry)
        continue;
      return;
    }
    error = writeRecords(fresh, mask, include);
    if (!error) {
      (void)old.close();  // the claim ends: the new file takes the old one's place
      error = rt::replaceFile(newName, fileName, rt::siblingName(fileName));
      if (!error) return;
      failed = fileName;
    }
    (void)fresh.close();
    (void)rt::removeFile(newName);
    if (rt::raise(rt::fileError(rt::GenCode::Write, kWriteErrorCode, failed, error)) == rt::Answer::Retry) continue;
    return;
  }
}

}  // namespace settings
