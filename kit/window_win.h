// The kit's window object behind a window name: the Win32 window, its
// controls and their tooltips. The control kinds create themselves through it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/control_win.h"
#include "kit/handles_win.h"
#include "kit/window.h"

namespace kit {

class Window {
 public:
  Window(std::string name, const Placement& place, std::string_view title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& name() const { return name_; }
  HWND hwnd() const { return hwnd_.get(); }

  // Creates the window of the next control `name` of `operation`: a visible
  // child with the next control id and the kit's font. Raises the create error.
  HWND createControl(std::string_view operation, std::string_view name, const wchar_t* windowClass,
                     DWORD style, const Placement& place, std::string_view text, DWORD exStyle = 0);
  // Shows `text` as the tooltip of the control; nothing for an empty text.
  // The tooltips are made once the window has first been shown, so they cost
  // its start nothing; one that cannot be made is the create error of the
  // control's `operation`, reported as a runtime error.
  void addTooltip(std::string_view operation, std::string_view name, HWND control, std::string_view text);
  void add(std::unique_ptr<Control> control);

  Control* control(std::string_view name) const;  // nullptr when none
  // Shows the window with the focus on its first control that takes it.
  void show();

 private:
  static const wchar_t* registeredClass();  // raises the create error
  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  Control* controlById(int id) const;
  void createTooltips();

  struct Tooltip {
    std::string operation;
    std::string name;
    HWND control;
    std::wstring text;
  };

  std::string name_;
  // Destroyed after the windows below, which use what the controls own.
  std::vector<std::unique_ptr<Control>> controls_;
  UniqueWindow hwnd_;
  UniqueWindow tooltip_;
  std::vector<Tooltip> tooltips_;  // not made yet
  HWND focus_ = nullptr;  // the control that had the focus when the window was last active
};

// The window whose definition is open, for a new control of the name.
// Raises the argument error of `operation` when no definition is open or the
// window has a control of the name already.
Window& windowForNewControl(std::string_view operation, std::string_view controlName);

// The window of the name, for a new control of the name; raises the argument
// error of `operation` when there is no such window or it has such a control.
Window& windowForNewControl(std::string_view operation, std::string_view windowName, std::string_view controlName);

// The name of the window whose definition is open; nullptr when none is.
const std::string* definingWindowName();

// The create error of a kit operation, with the system's last error code.
[[noreturn]] void raiseCreateError(std::string_view operation, std::string_view name);

// The open error of a kit operation for a resource of the program that is
// missing or unreadable.
[[noreturn]] void raiseResourceError(std::string_view operation, std::string_view resource,
                                     std::string_view description);

}  // namespace kit
