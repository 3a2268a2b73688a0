#include <windows.h>

#include <algorithm>

#include "runtime/files.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"

namespace rt {

namespace {

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// ReadFile and WriteFile take 32-bit counts: larger requests go in pieces.
constexpr std::size_t kMaxPiece = 1u << 30;

int openFile(std::string_view path, DWORD access, DWORD share, DWORD disposition, std::intptr_t& handle) {
  const HANDLE h = CreateFileW(toWide(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
  if (h == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
  handle = reinterpret_cast<std::intptr_t>(h);
  return 0;
}

}  // namespace

int File::read(void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (got < count) {
    const auto piece = static_cast<DWORD>(std::min(count - got, kMaxPiece));
    DWORD n = 0;
    if (!ReadFile(asHandle(handle_), bytes + got, piece, &n, nullptr)) return static_cast<int>(GetLastError());
    if (n == 0) break;
    got += n;
  }
  return 0;
}

int File::write(const void* data, std::size_t count) {
  const auto* bytes = static_cast<const char*>(data);
  while (count > 0) {
    const auto piece = static_cast<DWORD>(std::min(count, kMaxPiece));
    DWORD n = 0;
    if (!WriteFile(asHandle(handle_), bytes, piece, &n, nullptr)) return static_cast<int>(GetLastError());
    if (n == 0) return ERROR_WRITE_FAULT;
    bytes += n;
    count -= n;
  }
  return 0;
}

int File::size(std::uint64_t& bytes) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(asHandle(handle_), &size)) return static_cast<int>(GetLastError());
  bytes = static_cast<std::uint64_t>(size.QuadPart);
  return 0;
}

int File::flush() { return FlushFileBuffers(asHandle(handle_)) ? 0 : static_cast<int>(GetLastError()); }

int File::close() {
  if (!isOpen()) return 0;
  const HANDLE h = asHandle(handle_);
  handle_ = kNoHandle;
  return CloseHandle(h) ? 0 : static_cast<int>(GetLastError());
}

int openForReading(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, handle);
  file = File(handle);
  return error;
}

int openForUpdate(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, handle);
  file = File(handle);
  return error;
}

int createForWriting(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, handle);
  file = File(handle);
  return error;
}

int openForAppend(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS, handle);
  file = File(handle);
  return error;
}

int createNew(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, GENERIC_READ | GENERIC_WRITE, 0, CREATE_NEW, handle);
  file = File(handle);
  return error;
}

int replaceFile(std::string_view from, std::string_view to, std::string_view backup) {
  const std::wstring source = toWide(from), target = toWide(to), kept = toWide(backup);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Nothing to keep: a plain move, which never replaces what may exist after all.
    return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) ? 0 : static_cast<int>(GetLastError());
  }
  if (!ReplaceFileW(target.c_str(), source.c_str(), kept.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
    const auto error = static_cast<int>(GetLastError());
    // The new file could not take the name: the old one is under the backup name.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) (void)MoveFileExW(kept.c_str(), target.c_str(), 0);
    return error;
  }
  (void)DeleteFileW(kept.c_str());
  // The attributes as they were: ReplaceFileW keeps them, but not every layer
  // that provides it does. The new contents are in place whatever this gives.
  (void)SetFileAttributesW(target.c_str(), attributes);
  return 0;
}

int removeFile(std::string_view path) {
  return DeleteFileW(toWide(path).c_str()) ? 0 : static_cast<int>(GetLastError());
}

bool isFileNotFound(int osCode) { return osCode == ERROR_FILE_NOT_FOUND; }

bool isAlreadyExisting(int osCode) { return osCode == ERROR_FILE_EXISTS || osCode == ERROR_ALREADY_EXISTS; }

bool searchFindsVisible(std::string_view pattern, bool foldersCount) {
  if (pattern.find('\0') != std::string_view::npos) return false;
  const std::wstring wide = toWide(pattern);
  WIN32_FIND_DATAW entry;
  // No "insert a disk" box for an empty drive: the search simply fails. The
  // mode is this thread's, so a search on a thread of its own (a bounded
  // drive test) leaves the others' as it is.
  DWORD oldMode = 0;
  const bool modeSet = SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &oldMode) != FALSE;
  const UniqueFind search(FindFirstFileExW(wide.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
  if (modeSet) (void)SetThreadErrorMode(oldMode, nullptr);
  if (!search) return false;
  const DWORD excluded = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | (foldersCount ? 0 : FILE_ATTRIBUTE_DIRECTORY);
  do {
    if ((entry.dwFileAttributes & excluded) == 0) return true;
  } while (FindNextFileW(search.get(), &entry));
  return false;
}

int createFolder(std::string_view path) {
  return CreateDirectoryW(toWide(path).c_str(), nullptr) ? 0 : static_cast<int>(GetLastError());
}

}  // namespace rt
