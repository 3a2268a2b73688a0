#include "child_process_win.h"

#include "win_error_win.h"

namespace e2e {
namespace {

// The program in double quotes, then a blank and the tail when there is one.
std::wstring commandLineFor(const std::wstring& program, const std::wstring& arguments) {
  std::wstring line = L"\"" + program + L"\"";
  if (!arguments.empty()) {
    line += L" " + arguments;
  }
  return line;
}

}  // namespace

ChildProcess::ChildProcess(const std::wstring& program, const std::wstring& arguments, const std::wstring& workDir) {
  std::wstring line = commandLineFor(program, arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Under load Wine now and then loses a new process before it runs any of its
  // code and reports an internal error; a second start then goes through.
  constexpr int kStarts = 3;
  for (int start = 1;; ++start) {
    if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, workDir.c_str(), &startup,
                       &info)) {
      break;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || start == kStarts) {
      throwLastError("CreateProcessW of the program under test");
    }
  }
  rt::UniqueHandle thread(info.hThread);
  process_ = rt::UniqueHandle(info.hProcess);
  id_ = info.dwProcessId;
}

ChildProcess::~ChildProcess() {
  if (process_ && running()) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), static_cast<DWORD>(kReactTimeout.count()));
  }
}

bool ChildProcess::running() const { return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

std::optional<DWORD> ChildProcess::waitForExit(Millis timeout) const {
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  if (!GetExitCodeProcess(process_.get(), &code)) {
    throwLastError("GetExitCodeProcess");
  }
  return code;
}

}  // namespace e2e
