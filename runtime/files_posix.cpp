/*
 * POSIX implementations of the File primitives and path services, each returning errno on failure.
 * Every open goes through openFile, which retries interrupted calls and marks descriptors
 * close-on-exec. Reads and writes loop until the whole count has moved or the end of file is met.
 * There are no share modes here, so the openers differ only in their flags. replaceFile copies the
 * old file's permission bits and then relies on rename.
 */
#include <errno.h>
#include <fcntl.h>
#include <glob.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "runtime/files.h"

namespace rt {

namespace {

int openFile(std::string_view path, int flags, std::intptr_t& handle) {
  const std::string name(path);
  int fd;
  do {
    // O_CLOEXEC keeps the descriptor from passing to programs started by exec; mode 0666 applies
    // only when a flag creates the file, reduced by the umask.
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno;
  handle = fd;
  return 0;
}

}  // namespace

int File::read(void* buffer, std::size_t count, std::size_t& got) {
  got = 0;
  auto* bytes = static_cast<char*>(buffer);
  // ::read may return fewer bytes than asked before the end, so the loop goes on until count is
  // reached or a 0 return.
  while (got < count) {
    const ssize_t n = ::read(static_cast<int>(handle_), bytes + got, count - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return 0;
}

int File::write(const void* data, std::size_t count) {
  const auto* bytes = static_cast<const char*>(data);
  while (count > 0) {
    // A partial write moves the pointer on and writes the rest.
    const ssize_t n = ::write(static_cast<int>(handle_), bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return 0;
}

int File::size(std::uint64_t& bytes) {
  struct stat info {};
  if (::fstat(static_cast<int>(handle_), &info) != 0) return errno;
  bytes = static_cast<std::uint64_t>(info.st_size);
  return 0;
}

// fsync pushes both the data and the file's metadata to the device.
int File::flush() { return ::fsync(static_cast<int>(handle_)) == 0 ? 0 : errno; }

int File::close() {
  if (!isOpen()) return 0;
  const int fd = static_cast<int>(handle_);
  handle_ = kNoHandle;
  // The descriptor is gone even when close reports an error: never retry it.
  return ::close(fd) == 0 ? 0 : errno;
}

int openForReading(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, O_RDONLY, handle);
  // Assigned even on failure; the handle is still kNoHandle then, so `file` ends closed.
  file = File(handle);
  // A folder opens for reading here, but it is no file to read: refused, as under Windows.
  struct stat info {};
  // fstat runs only after a successful open; a directory opened with O_RDONLY is closed again and
  // reported as EISDIR.
  if (error == 0 && ::fstat(static_cast<int>(handle), &info) == 0 && S_ISDIR(info.st_mode)) {
    (void)file.close();
    return EISDIR;
  }
  return error;
}

int openForUpdate(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, O_RDWR, handle);
  file = File(handle);
  return error;
}

int createForWriting(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, O_RDWR | O_CREAT | O_TRUNC, handle);
  file = File(handle);
  return error;
}

int openForAppend(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, O_WRONLY | O_CREAT | O_APPEND, handle);
  file = File(handle);
  return error;
}

int createNew(std::string_view path, File& file) {
  std::intptr_t handle = File::kNoHandle;
  const int error = openFile(path, O_RDWR | O_CREAT | O_EXCL, handle);
  file = File(handle);
  return error;
}

int replaceFile(std::string_view from, std::string_view to, std::string_view) {
  const std::string source(from), target(to);
  struct stat old {};
  // When the target exists, its permission bits are copied to the new file first; when stat fails
  // there is nothing to keep. rename then replaces an existing target in one step, and the backup
  // name is not used here.
  if (::stat(target.c_str(), &old) == 0 && ::chmod(source.c_str(), old.st_mode & 07777) != 0) return errno;
  return ::rename(source.c_str(), target.c_str()) == 0 ? 0 : errno;
}

int removeFile(std::string_view path) { return ::unlink(std::string(path).c_str()) == 0 ? 0 : errno; }

bool isFileNotFound(int osCode) { return osCode == ENOENT; }

bool isAlreadyExisting(int osCode) { return osCode == EEXIST; }

bool searchFindsVisible(std::string_view pattern, bool foldersCount) {
  // A NUL would cut the name short at c_str(), so a different pattern would be searched.
  if (pattern.find('\0') != std::string_view::npos) return false;
  glob_t found{};
  bool any = false;
  // GLOB_NOESCAPE takes backslashes literally; any nonzero result, including no match, leaves any
  // false.
  if (::glob(std::string(pattern).c_str(), GLOB_NOSORT | GLOB_NOESCAPE, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc && !any; ++i) {
      struct stat entry{};
      // stat follows symbolic links; the loop stops at the first entry that counts.
      any = ::stat(found.gl_pathv[i], &entry) == 0 && (foldersCount || !S_ISDIR(entry.st_mode));
    }
  }
  ::globfree(&found);
  return any;
}

// The mode 0777 is reduced by the umask.
int createFolder(std::string_view path) { return ::mkdir(std::string(path).c_str(), 0777) == 0 ? 0 : errno; }

}  // namespace rt
