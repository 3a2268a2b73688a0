// The shared routines' status bar: one part, as wide as the window, with a
// text of the product. Windows build only.
#pragma once

#include <string_view>

namespace helpers {

// The memory variable that holds the status bar's text; the product provides it.
inline constexpr std::string_view kStatusItemVariable = "CSTATUSITEM";

// Gives the window being defined a status bar with one part that shows the
// text CSTATUSITEM holds now, in the kit's font, with the sunken border, no
// icon, tooltip or action. Returns true. No window being defined raises the
// argument error; no visible CSTATUSITEM, "Variable does not exist"; one that
// does not hold text, the argument error.
bool STATUSBARB();

}  // namespace helpers
