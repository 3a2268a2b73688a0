// Shell execution of a file and the active window, as the kit offers them.
// Every execution goes through EXECUTE, so a test can see it in the shell's
// place with setShellStandIn. Windows build only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

struct HWND__;

namespace kit {

// A window's handle (an HWND); nullptr for none.
using WindowHandle = HWND__*;

// The active window of this thread, or nullptr.
WindowHandle GETACTIVEWINDOW();

// One EXECUTE as the shell would get it.
struct Execution {
  std::string verb{};
  std::string file{};
  std::string parameters{};
  std::string directory{};
  int showMode = 0;
};

// Takes the shell's place while it is set: it gets each execution instead.
using ShellStandIn = std::function<void(const Execution&)>;

// Installs `standIn` (an empty one restores the shell); returns the previous one.
ShellStandIn setShellStandIn(ShellStandIn standIn);

// The system's _EXECUTE: hands `file` to the shell with `verb` ("" for the
// file type's default action), `parameters` and the starting `directory` (""
// for none: the new process starts in the current directory) and the show mode
// (a ShowWindow value, 5 shows it). It returns at once, without waiting for
// what it started; whether the shell managed is not reported.
void EXECUTE(WindowHandle owner, std::string_view verb, std::string_view file, std::string_view parameters,
             std::string_view directory, int showMode);

}  // namespace kit
