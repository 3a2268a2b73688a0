#include "helpers/folder_test.h"

#include "helpers/paths.h"
#include "runtime/winhandle.h"
#include "runtime/wintext.h"

namespace helpers {

bool IMAFOLDER(std::string_view path) {
  const std::wstring pattern = rt::toWide(folderSearchPattern(path));
  WIN32_FIND_DATAW entry;
  // No "insert a disk" box for an empty drive: the search simply fails.
  const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  rt::UniqueFind search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0));
  SetErrorMode(oldMode);
  if (!search) return false;
  do {
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0) return true;
  } while (FindNextFileW(search.get(), &entry));
  return false;
}

}  // namespace helpers
