// What the running kit Session lends its windows and controls.
#pragma once

#include <windows.h>

namespace kit {

// The default control font, Arial 9; valid while a Session lives.
HFONT defaultFont();

// Starts OLE for this thread on the first call; later calls do nothing, and it
// stays started until the Session ends. A failure raises a runtime error.
void startOle();

}  // namespace kit
