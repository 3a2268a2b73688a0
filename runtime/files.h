// The runtime's file services: open, read, write, flush and close, each
// failure reported as the operating system's error code (Win32 in the Windows
// build, errno natively). Paths are texts under the active code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// An open file, closed when it goes (errors of that close are not seen: call
// close() where they matter). Move-only.
class File {
 public:
  File() = default;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  bool isOpen() const { return handle_ != kNoHandle; }
  // The number the platform knows the file by (-1 when it is not open), for
  // routines that hand it to their callers.
  std::intptr_t handleNumber() const { return handle_; }

  // Reads up to `count` bytes into `buffer`; `got` says how many came, fewer
  // than asked only at the end of the file. Returns 0, or the OS error code.
  [[nodiscard]] int read(void* buffer, std::size_t count, std::size_t& got);
  // Writes all `count` bytes. Returns 0, or the OS error code (a full disk).
  [[nodiscard]] int write(const void* data, std::size_t count);
  // The file's size in bytes. Returns 0, or the OS error code.
  [[nodiscard]] int size(std::uint64_t& bytes);
  // Pushes what was written through to the disk. Returns 0, or the OS error code.
  [[nodiscard]] int flush();
  // Closes the file (it is closed afterwards even on failure). Returns 0, or
  // the OS error code of the close.
  [[nodiscard]] int close();

 private:
  friend int openForReading(std::string_view path, File& file);
  friend int openForUpdate(std::string_view path, File& file);
  friend int createForWriting(std::string_view path, File& file);
  friend int openForAppend(std::string_view path, File& file);
  friend int createNew(std::string_view path, File& file);

  // A file descriptor natively, a HANDLE under Windows; -1 is "none" in both.
  static constexpr std::intptr_t kNoHandle = -1;
  explicit File(std::intptr_t handle) : handle_(handle) {}
  std::intptr_t handle_ = kNoHandle;
};

// Each open gives `file` the opened file, or leaves it closed and returns the
// OS error code (0 on success). Windows applies the share modes named; natively
// nothing is shared or refused between openers.

// An existing file, for reading; others may read and write it meanwhile. A
// folder is refused.
[[nodiscard]] int openForReading(std::string_view path, File& file);
// An existing file, for reading and writing, shared with no other opener; its
// contents stay.
[[nodiscard]] int openForUpdate(std::string_view path, File& file);
// A new file, or an existing one emptied, for reading and writing, shared with
// no other opener.
[[nodiscard]] int createForWriting(std::string_view path, File& file);

// A new file that no entry of the name existed before, for reading and
// writing, shared with no other opener; an existing entry of the name (a
// file or a folder) is left alone and refused (isAlreadyExisting).
[[nodiscard]] int createNew(std::string_view path, File& file);

// An existing file, or a new empty one, for writing at its end (every write
// goes there); others may read it meanwhile, none may write it.
[[nodiscard]] int openForAppend(std::string_view path, File& file);

// Puts the file `from` in the place of `to`, through to the disk. Where `to`
// exists it is replaced in a way that keeps its attributes and security
// (Windows: ReplaceFileW; natively its permission bits); under Windows the old
// file goes by `backup` meanwhile, a free name in the same folder, which is
// gone afterwards. Returns 0, or the OS error code; on failure `to` is as it
// was.
[[nodiscard]] int replaceFile(std::string_view from, std::string_view to, std::string_view backup);
// The claim of a writer that will put a new file in the place of `path`: an
// existing entry is opened as a file for reading and writing, shared with no
// other opener, and held in `claim` until the caller closes it, so that one
// another program holds, one that may not be written (read-only) or one that
// is no file (a folder) is refused before anything is written. Returns 0
// (also when there is no entry of the name), or the OS error code.
[[nodiscard]] int claimForReplacing(std::string_view path, File& claim);
// A name beside `fileName` that no other save or copy is using: the file's
// name, a number that differs from call to call and ".tmp".
std::string siblingName(std::string_view fileName);
// Creates a new file (createNew) under a fresh sibling name of `fileName`;
// a name that exists all the same is passed over. `newName` is the last name
// tried. Returns 0, or the OS error code.
[[nodiscard]] int createSibling(std::string_view fileName, std::string& newName, File& file);

// Deletes a file. Returns 0, or the OS error code.
[[nodiscard]] int removeFile(std::string_view path);

// Whether an OS error code says that the file does not exist (its folder does).
bool isFileNotFound(int osCode);
// Whether an OS error code says that an entry of the name exists already.
bool isAlreadyExisting(int osCode);

// Whether the directory search of `pattern` finds an entry that is neither
// hidden nor system; folders count only when `foldersCount`. The last
// component may hold the wildcards "*" and "?"; a pattern without a folder
// part searches the current directory. The whole pattern is searched as given;
// a search that fails (no such folder or drive, no medium, a name the platform
// cannot take, a NUL byte) finds nothing. Natively nothing is hidden or system.
bool searchFindsVisible(std::string_view pattern, bool foldersCount);

// The file-existence test: true only when an existing file that is neither a
// folder, hidden nor system matches `path` (wildcards as above).
bool fileExists(std::string_view path);

// Creates one folder, whose parent must exist. Returns 0, or the OS error code.
[[nodiscard]] int createFolder(std::string_view path);

// Copies `source` over `destination` in blocks of 65536 bytes. The
// destination is claimed (claimForReplacing), the copy goes to a new file
// beside it (createSibling) and takes its place only when complete
// (replaceFile), so a failed copy leaves the destination as it was and its
// temporary file removed. The source is opened shared. Failures raise runtime
// errors that offer retry and default: the source that cannot be opened (Open
// error, the source named) or read (Read error, the source named), the
// destination that cannot be claimed (a folder, a read-only file, one held
// unshared) and the copy that cannot be created or put in place (Create error,
// the destination named), a short write (Write error, the destination named).
// Retry copies again from the start; Default gives up and returns false. True
// when the file was copied.
bool copyFile(std::string_view source, std::string_view destination);

}  // namespace rt
