/*
 * Creates, lists and removes folders and files for the end-to-end tests. listFolder underlies
 * folderEntries, removeTree and emptyFolder. WorkFolder picks a free name under the temporary
 * folder, reads and writes files by name inside it, and in its destructor removes the contents
 * first and the folder last.
 */
#include "work_folder_win.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "runtime/winhandle.h"
#include "win_error_win.h"

namespace e2e {
namespace {

// folder\name, also for a drive root such as "d:\".
std::wstring inside(const std::wstring& folder, const std::wstring& name) {
  // For example, "d:\" and "a" give "d:\a", while "C:\t" and "a" give "C:\t\a".
  return !folder.empty() && folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

struct Entry {
  std::wstring name;
  bool folder;
};

// A missing or unreadable folder gives an empty list, not an error. So removeTree does nothing
// there and emptyFolder accepts it.
std::vector<Entry> listFolder(const std::wstring& folder) {
  std::vector<Entry> entries;
  WIN32_FIND_DATAW data{};
  const rt::UniqueFind find(FindFirstFileW(inside(folder, L"*").c_str(), &data));
  if (!find) {
    return entries;
  }
  do {
    const std::wstring name = data.cFileName;
    if (name != L"." && name != L"..") {
      entries.push_back({name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    }
  } while (FindNextFileW(find.get(), &data));
  return entries;
}

void removeTree(const std::wstring& folder) {
  for (const Entry& entry : listFolder(folder)) {
    const std::wstring path = inside(folder, entry.name);
    // Clears attributes such as read-only, which would make DeleteFileW or RemoveDirectoryW fail.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (entry.folder) {
      // Depth first, because RemoveDirectoryW removes only empty folders. Failures are ignored
      // here; emptyFolder checks the result afterwards.
      removeTree(path);
      RemoveDirectoryW(path.c_str());
    } else {
      DeleteFileW(path.c_str());
    }
  }
}

}  // namespace

std::vector<std::wstring> folderEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  for (const Entry& entry : listFolder(folder)) {
    names.push_back(entry.name);
  }
  // Sorted by UTF-16 code unit, not by locale.
  std::sort(names.begin(), names.end());
  return names;
}

void emptyFolder(const std::wstring& folder) {
  removeTree(folder);
  // Only the top level is listed again. If any entry stays, the folder counts as not emptied.
  if (!listFolder(folder).empty()) {
    throw std::runtime_error("a test folder could not be emptied");
  }
}

WorkFolder::WorkFolder() {
  // Shared by every WorkFolder in the process, and atomic so that constructors on different
  // threads get distinct numbers.
  static std::atomic<unsigned> counter{0};
  wchar_t temp[MAX_PATH + 1] = {};
  if (GetTempPathW(MAX_PATH + 1, temp) == 0) {
    throwLastError("GetTempPathW");
  }
  // Process ids come round again, and a run that was killed leaves its
  // folders behind: a name already taken just moves on to the next one.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name is the temporary folder, a fixed prefix, the process id and the counter. A name
    // that already exists makes the loop take the next counter value, up to 100 tries.
    path_ = std::wstring(temp) + L"korvelo-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(counter++);
    if (CreateDirectoryW(path_.c_str(), nullptr)) {
      return;
    }
    // Any other error, such as a denied access, stops at once. It and the last
    // ERROR_ALREADY_EXISTS after 100 tries both reach throwLastError with CreateDirectoryW's code.
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      break;
    }
  }
  throwLastError("CreateDirectoryW of the working folder");
}

WorkFolder::~WorkFolder() {
  removeTree(path_);
  RemoveDirectoryW(path_.c_str());
}

std::vector<std::wstring> WorkFolder::entries() const { return folderEntries(path_); }

std::string WorkFolder::read(const std::wstring& name) const {
  // Shares read and write, so a file the program under test still holds open for writing can still
  // be read.
  rt::UniqueFile file(CreateFileW(inside(path_, name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    throwLastError("opening a file of the working folder");
  }
  std::string bytes;
  char chunk[4096];
  DWORD got = 0;
  // Ends at end of file (got == 0) or on a failed read. A failed read returns the bytes read so
  // far without an error.
  while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
    bytes.append(chunk, got);
  }
  return bytes;
}

void WorkFolder::write(const std::wstring& name, const std::string& bytes) const {
  // CREATE_ALWAYS truncates an existing file. Share mode 0 keeps others out while it is written.
  rt::UniqueFile file(CreateFileW(inside(path_, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size()) {
    throwLastError("writing a file of the working folder");
  }
}

}  // namespace e2e
