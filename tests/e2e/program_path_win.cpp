#include "program_path_win.h"

#include <windows.h>

#include <stdexcept>

#include "runtime/wintext.h"

namespace e2e {
namespace {

// Wine's own export that turns a host path into the path of a mapped drive;
// absent on Windows, where the build passes Windows paths anyway.
std::wstring fromHostPath(const std::wstring& path) {
  using ToDos = WCHAR* (*)(const char*);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  const auto toDos = reinterpret_cast<ToDos>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_dos_file_name")));
  if (toDos == nullptr) {
    throw std::runtime_error("host path " + rt::fromWide(path) + " given outside Wine");
  }
  WCHAR* dos = toDos(rt::fromWide(path).c_str());
  if (dos == nullptr) {
    throw std::runtime_error("Wine maps no drive to " + rt::fromWide(path));
  }
  std::wstring result(dos);
  HeapFree(GetProcessHeap(), 0, dos);
  return result;
}

}  // namespace

std::wstring windowsPath(const std::wstring& path) {
  return !path.empty() && path.front() == L'/' ? fromHostPath(path) : path;
}

std::wstring programFromEnvironment(const wchar_t* variable) {
  std::wstring value(32768, L'\0');
  const DWORD length = GetEnvironmentVariableW(variable, value.data(), static_cast<DWORD>(value.size()));
  if (length == 0 || length >= value.size()) {
    throw std::runtime_error("environment variable " + rt::fromWide(variable) + " does not name the program under test");
  }
  value.resize(length);
  return windowsPath(value);
}

}  // namespace e2e
