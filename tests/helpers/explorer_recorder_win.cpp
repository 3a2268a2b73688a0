// Stands in for Windows Explorer in the tests of opening a document: placed
// in the current directory, the command processor finds it before the
// system's Explorer. It records the command line it was started with, in
// UTF-8, to "explorer-argument.txt" there (written under another name first,
// so a reader never sees half of it).
#include <windows.h>

#include <string>

#include "runtime/winhandle.h"
#include "runtime/wintext.h"

int wmain() {
  const std::string line = rt::fromWide(GetCommandLineW());
  {
    const rt::UniqueFile out(
        CreateFileW(L"explorer-argument.tmp", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!out || !WriteFile(out.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) ||
        written != line.size())
      return 1;
  }
  return MoveFileExW(L"explorer-argument.tmp", L"explorer-argument.txt", MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
