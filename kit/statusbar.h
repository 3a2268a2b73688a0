// The status bar of a window: its definition starts, takes its parts one by
// one and ends, when the bar is made from the values the first two steps
// stored in the kit's state. Windows build only.
//
// The bar is a control named "StatusBar" of its window, at the window's
// bottom edge (or top). The first part is as wide as the window's outer width
// less the widths of the other parts, when the bar is made and whenever the
// window is resized; the others are as wide as given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/controls.h"

namespace kit {

inline constexpr std::string_view kStatusBarName = "StatusBar";
// The styles of a part besides the normal sunken border.
inline constexpr std::string_view kFlatStyle = "FLAT";      // no border
inline constexpr std::string_view kRaisedStyle = "RAISED";  // a raised border

struct StatusBarArgs {
  std::string parent{};    // the window; "" for the window being defined
  std::string fontName{};  // "" and 0 with no flags: the kit's font, Arial 9
  int fontSize = 0;        // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool top = false;  // at the window's top edge instead of the bottom
};

struct StatusBarItemArgs {
  std::string caption{};
  int width = 0;          // pixels; the first part's width is worked out
  std::string icon{};     // an icon resource; "" for none
  std::string style{};    // "", "FLAT" or "RAISED", in any letter case
  std::string tooltip{};  // "" for none
  Action action{};        // runs on a click on the part
};

// The fourteen values of a status bar, in the order ENDSTATUSBAR takes them.
struct StatusBarValues {
  std::string parent{};
  std::vector<std::string> captions{};
  std::vector<int> widths{};
  std::vector<std::string> icons{};
  std::vector<Action> actions{};
  std::vector<std::string> tooltips{};
  std::vector<std::string> styles{};
  std::string fontName{};
  int fontSize = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  bool top = false;
};

// The status bar's values in the kit's state _KIT_SYSDATA.
StatusBarValues& KIT_SYSDATA();

// Starts a status bar: the values in _KIT_SYSDATA start again from `args`,
// the parent being the window being defined when none is named (none when no
// definition is open).
void STARTSTATUSBAR(const StatusBarArgs& args);

// Adds a part to the values in _KIT_SYSDATA.
void DEFINESTATUSBARITEM(const StatusBarItemArgs& args);

// Makes the status bar. No window name, a window that does not exist or has
// a status bar already, or a style the kit does not know, raise the argument
// error; an icon that is not among the resources, or a bar that cannot be
// made, a runtime error.
void ENDSTATUSBAR(const StatusBarValues& values);

}  // namespace kit
