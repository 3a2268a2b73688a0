#include "kit/errorhandler.h"

#include <windows.h>

#include "kit/errorreport.h"
#include "kit/handles_win.h"
#include "kit/messagebox.h"
#include "runtime/memvars.h"
#include "runtime/wintext.h"

namespace kit {

namespace {

ReportTime now() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

bool writeAll(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace

bool appendToErrorLog(std::string_view path, std::string_view reportHtml) {
  const rt::UniqueFile file(CreateFileW(rt::toWide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size)) return false;
  if (size.QuadPart == 0 && !writeAll(file.get(), kErrorLogHeader)) return false;
  return writeAll(file.get(), reportHtml);
}

void reportAndExit(const rt::RuntimeError& error) {
  const ErrorReport report{now(), error, rt::runningRoutines()};
  std::string text = reportText(report);
  if (!appendToErrorLog(kErrorLogName, reportHtml(report)))
    text += "\r\nThis report could not be written to " + std::string(kErrorLogName) + ".";
  showMessage({.text = text, .title = std::string(kErrorBoxTitle), .icon = MessageIcon::Stop});
  ExitProcess(0);
}

rt::Answer handleRuntimeError(const rt::RuntimeError& error) {
  if (const std::optional<rt::Answer> answer = quietAnswer(error)) return *answer;
  reportAndExit(error);
}

void runGuarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const rt::Unwind& unwind) {
    reportAndExit(unwind.error);
  }
}

}  // namespace kit
