// A program started by a test in a folder of its choosing: its id, a bounded
// wait for its end, and a kill when the test leaves while it still runs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "runtime/winhandle.h"
#include "wait.h"

namespace e2e {

class ChildProcess {
 public:
  // Starts program with the command-line tail `arguments` exactly as given
  // (after the quoted program name and one blank) in folder workDir.
  // Throws std::runtime_error when Windows cannot start it.
  ChildProcess(const std::wstring& program, const std::wstring& arguments, const std::wstring& workDir);
  ChildProcess(ChildProcess&&) noexcept = default;
  ChildProcess& operator=(ChildProcess&&) noexcept = default;
  // Kills the process if it still runs, so that no failed test leaves it behind.
  ~ChildProcess();

  [[nodiscard]] DWORD id() const { return id_; }
  [[nodiscard]] bool running() const;
  // The exit code when the process ends within timeout; nothing when it still runs.
  [[nodiscard]] std::optional<DWORD> waitForExit(Millis timeout) const;

 private:
  rt::UniqueHandle process_;
  DWORD id_ = 0;
};

}  // namespace e2e
