// What the running kit Session lends its windows and controls.
#pragma once

#include <windows.h>

namespace kit {

// The default control font, Arial 9; valid while a Session lives.
HFONT defaultFont();

}  // namespace kit
