/*
 * Implements copyFile on the platform file primitives. Each attempt opens the source, claims the
 * destination, writes a temporary sibling, and only then replaces the destination with it. A
 * failed attempt closes and deletes the temporary and returns a file error. copyFile raises that
 * error and repeats the whole attempt while the handler answers Retry. The File move operations
 * and siblingName support this flow.
 */
#include "runtime/files.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/errors.h"

namespace rt {

namespace {

constexpr std::size_t kCopyBlock = 65536;

// Sub-codes of the copy's errors.
constexpr int kCopyOpenCode = 2012;
constexpr int kCopyCreateCode = 2012;
constexpr int kCopyReadCode = 2016;
constexpr int kCopyWriteCode = 2016;

// One attempt of copyFile; the error to raise when it failed.
std::optional<RuntimeError> copyOnce(std::string_view source, std::string_view destination) {
  File in;
  // On the early returns before createSibling succeeds nothing has been created, and the open
  // Files close in their destructors.
  if (const int error = openForReading(source, in)) return fileError(GenCode::Open, kCopyOpenCode, source, error);
  File claim;
  if (const int error = claimForReplacing(destination, claim))
    return fileError(GenCode::Create, kCopyCreateCode, destination, error);
  File out;
  std::string temporary;
  if (const int error = createSibling(destination, temporary, out))
    return fileError(GenCode::Create, kCopyCreateCode, destination, error);
  // Every failure after the temporary exists goes through here, so the partial copy is closed and
  // deleted before the error is returned.
  const auto failed = [&](GenCode code, int subCode, std::string_view name, int error) {
    (void)out.close();
    (void)removeFile(temporary);
    return fileError(code, subCode, name, error);
  };
  std::vector<char> block(kCopyBlock);
  for (;;) {
    std::size_t got = 0;
    if (const int error = in.read(block.data(), block.size(), got))
      return failed(GenCode::Read, kCopyReadCode, source, error);
    // A read comes back short only at end of file, so 0 bytes ends the copy.
    if (got == 0) break;
    if (const int error = out.write(block.data(), got)) return failed(GenCode::Write, kCopyWriteCode, destination, error);
  }
  // The close is checked because it can still report a write failure, which the destructor would
  // drop.
  if (const int error = out.close()) return failed(GenCode::Write, kCopyWriteCode, destination, error);
  (void)in.close();
  (void)claim.close();  // the claim ends: the copy takes the destination's place
  // A fresh sibling name serves as the backup name.
  if (const int error = replaceFile(temporary, destination, siblingName(destination)))
    return failed(GenCode::Create, kCopyCreateCode, destination, error);
  return std::nullopt;
}

}  // namespace

// The source is left with no handle, so its destructor's close does nothing.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, kNoHandle)) {}

File& File::operator=(File&& other) noexcept {
  // The self-check keeps a self-move from closing the handle it is about to take.
  if (this != &other) {
    (void)close();
    handle_ = std::exchange(other.handle_, kNoHandle);
  }
  return *this;
}

File::~File() { (void)close(); }

bool fileExists(std::string_view path) { return searchFindsVisible(path, false); }

int claimForReplacing(std::string_view path, File& claim) {
  const int error = openForUpdate(path, claim);
  // A missing destination is no obstacle: 0, with the claim left closed.
  return isFileNotFound(error) ? 0 : error;
}

std::string siblingName(std::string_view fileName) {
  static std::uint32_t calls = 0;
  const auto clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Folds the clock's high 32 bits into its low ones and adds the call count times a constant, so
  // two calls in the same clock tick still get different numbers.
  const std::uint32_t number = static_cast<std::uint32_t>(clock ^ (clock >> 32)) + 0x9E3779B9u * ++calls;
  constexpr char kHex[] = "0123456789abcdef";
  std::string name = std::string(fileName) + ".";
  // Eight hex digits, most significant first: 0x1a2b3c4d beside "data.dbf" gives
  // "data.dbf.1a2b3c4d.tmp".
  for (int shift = 28; shift >= 0; shift -= 4) name += kHex[(number >> shift) & 0xF];
  return name + ".tmp";
}

int createSibling(std::string_view fileName, std::string& newName, File& file) {
  constexpr int kAttempts = 16;
  int error = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    newName = siblingName(fileName);
    error = createNew(newName, file);
    // Stops on success or on any error other than a name clash; after 16 clashes the last clash
    // code is returned.
    if (!isAlreadyExisting(error)) break;
  }
  return error;
}

bool copyFile(std::string_view source, std::string_view destination) {
  for (;;) {
    const std::optional<RuntimeError> failure = copyOnce(source, destination);
    if (!failure) return true;
    // Retry starts over from opening the source; Default returns false.
    if (raise(*failure) != Answer::Retry) return false;
  }
}

}  // namespace rt
