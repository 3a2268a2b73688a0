/*
 * Holds the parts of the kit's error handling that need no window: the rule for an answer given
 * without a report, and appending HTML reports to the error log.
 */
#include "kit/errorhandler.h"

#include <cstdint>

#include "kit/errorreport.h"
#include "runtime/files.h"

namespace kit {

std::optional<rt::Answer> quietAnswer(const rt::RuntimeError& error) {
  if (error.genCode == rt::GenCode::Open && error.osCode == kSharingViolation && error.canDefault)
    return rt::Answer::Default;
  return std::nullopt;
}

bool appendToErrorLog(std::string_view path, std::string_view reportHtml) {
  rt::File file;
  std::uint64_t size = 0;
  // A file that cannot be opened or sized reports false before anything is written.
  if (rt::openForAppend(path, file) != 0 || file.size(size) != 0) return false;
  // The header is written only into an empty file, so each new or emptied log starts with it
  // exactly once.
  if (size == 0 && file.write(kErrorLogHeader.data(), kErrorLogHeader.size()) != 0) return false;
  return file.write(reportHtml.data(), reportHtml.size()) == 0 && file.close() == 0;
}

}  // namespace kit
