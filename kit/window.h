// Windows of the kit, addressed by name: their definition, activation,
// properties, methods and release. Windows build only.
//
// A window is created, hidden, as soon as its definition starts, so its
// properties can be read before ENDWINDOW. Its top-level window class is
// "KorveloKitWindow" and its text the title. The controls defined until
// ENDWINDOW (kit/controls.h) are child windows whose text is their caption and
// whose control ids are 1001, 1002, ... in the order of definition; the tab
// order is that order too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/value.h"

namespace kit {

inline constexpr std::string_view kWindowClassName = "KorveloKitWindow";
inline constexpr int kFirstControlId = 1001;
// The memory variable naming the icon resource that windows take.
inline constexpr std::string_view kDefaultIconVariable = "_KIT_DEFAULTICONNAME";

// Column and row, width and height in pixels. A window's position is on the
// screen, a control's in the client area of its window; sizes are outer sizes.
struct Placement {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
};

struct WindowArgs {
  std::string name{};
  Placement place{};
  std::string title{};
};

// Starts the definition of a main window: a title bar with system menu,
// close, minimise and maximise boxes, a sizing border, the button-face
// background and the icon resource named by _KIT_DEFAULTICONNAME (none when
// that is empty). A name already defined, a definition already open or an
// icon that is not among the resources raise a runtime error.
void DEFINEWINDOW(const WindowArgs& args);

// Ends the open definition; none open raises the argument error.
void ENDWINDOW();

// Shows each named window at its place with the focus on its first control
// that takes it, then runs the message loop. It does not return: every way out
// of the windows ends the process. An unknown name raises the argument error.
[[noreturn]] void ACTIVATEWINDOW(const std::vector<std::string>& names);

// "height" or "width" of a window (outer size, in pixels) as a number.
// An unknown window or property raises the argument error.
rt::Value GETPROPERTY(std::string_view window, std::string_view property);

// "value" of a control: a text box's text, a combo box's selected item number
// (from 1; 0 when none), a check box's state as a logical. An unknown window,
// control or property, or a control without a value, raises the argument error.
rt::Value GETPROPERTY(std::string_view window, std::string_view control, std::string_view property);

// "value" of a text box: it shows the text without its trailing blanks.
// Anything else raises the argument error.
void SETPROPERTY(std::string_view window, std::string_view control, std::string_view property,
                 const rt::Value& value);

// "Release" of a window releases all windows (RELEASEALLWINDOWS). An unknown
// window or method raises the argument error.
void DOMETHOD(std::string_view window, std::string_view method);

// Destroys every window and ends the process with exit code 0.
[[noreturn]] void RELEASEALLWINDOWS();

// Destroys every window and forgets its name, without ending the process
// (RELEASEALLWINDOWS does this first).
void destroyAllWindows();

}  // namespace kit
