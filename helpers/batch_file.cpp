/*
 * Builds and writes batch files that hand a path to another program: explorerLine wraps the quoted
 * path in an explorer command ending in CR LF, and the two fits checks let a caller refuse text
 * that would break the quotes or overrun a line. writeBatchFile repeats tryWriteBatchFile until it
 * succeeds or the raised error is answered with default.
 */
#include "helpers/batch_file.h"

#include "runtime/errors.h"
#include "runtime/files.h"

namespace helpers {

std::string quotedForBatch(std::string_view path) {
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '%') quoted += '%';
    quoted += c;
  }
  return quoted + '"';
}

bool fitsInBatchQuotes(std::string_view text) {
  for (char c : text)
    if (c == '"' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

bool fitsInBatchLines(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The LF counts toward the line, so 8189 bytes plus CR LF make 8191 and pass; a last line
    // without LF counts only its bytes.
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    if (length > kLongestBatchLine) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string explorerLine(std::string_view path) { return "explorer  " + quotedForBatch(path) + "\r\n"; }

int tryWriteBatchFile(std::string_view fileName, std::string_view bytes) {
  rt::File file;
  int error = rt::createForWriting(fileName, file);
  if (!error) error = file.write(bytes.data(), bytes.size());
  if (!error) error = file.close();
  return error;
}

bool writeBatchFile(std::string_view fileName, std::string_view bytes) {
  for (;;) {
    const int error = tryWriteBatchFile(fileName, bytes);
    if (!error) return true;
    // Any answer but default goes round again, recreating and emptying the file before writing.
    if (rt::raise(rt::fileError(rt::GenCode::Create, 0, fileName, error)) == rt::Answer::Default) return false;
  }
}

}  // namespace helpers
