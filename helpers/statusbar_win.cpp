/*
 * Builds the status bar of the window being defined: starts it with the kit's defaults, adds one
 * item captioned from CSTATUSITEM, then closes it with the kit's system data.
 */
#include "helpers/statusbar.h"

#include "kit/statusbar.h"
#include "runtime/memvars.h"

namespace helpers {

bool STATUSBARB() {
  kit::STARTSTATUSBAR({.parent = "",
                       .fontName = "",
                       .fontSize = 0,
                       .bold = false,
                       .italic = false,
                       .underline = false,
                       .strikeout = false,
                       .top = false});
  kit::DEFINESTATUSBARITEM({.caption = rt::getText(kStatusItemVariable, "_DEFINESTATUSBARITEM")});
  kit::ENDSTATUSBAR(kit::KIT_SYSDATA());
  return true;
}

}  // namespace helpers
