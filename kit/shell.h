// Shell execution of a file and the active window, as the kit offers them.
// Windows build only.
#pragma once

#include <string_view>

struct HWND__;

namespace kit {

// A window's handle (an HWND); nullptr for none.
using WindowHandle = HWND__*;

// The active window of this thread, or nullptr.
WindowHandle GETACTIVEWINDOW();

// The system's _EXECUTE: hands `file` to the shell with `verb` ("" for the
// file type's default action), `parameters` and the starting `directory` (""
// for none: the new process starts in the current directory) and the show mode
// (a ShowWindow value, 5 shows it). It returns at once, without waiting for
// what it started; whether the shell managed is not reported.
void EXECUTE(WindowHandle owner, std::string_view verb, std::string_view file, std::string_view parameters,
             std::string_view directory, int showMode);

}  // namespace kit
