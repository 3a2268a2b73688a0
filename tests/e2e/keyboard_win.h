// Keys and clicks for another process's window, posted as its message loop
// would get them from the keyboard (down, then up, with scan codes) and the
// mouse, so that the program's own loop and dialog handling see them.
#pragma once

#include <windows.h>

namespace e2e {

// A press and release of virtual key vk, posted to target.
void postKey(HWND target, UINT vk);
// Alt with virtual key vk (held Alt, key down and up), posted to target.
void postAltKey(HWND target, UINT vk);
// Alt with letter, posted to target. A Latin letter arrives as its key
// (WM_SYSKEYDOWN, which the program's loop translates into the character).
// Any other letter arrives as the character a keyboard layout for it gives
// (WM_SYSCHAR), in the case given: Wine matches access keys beyond ASCII only
// in the caption's own case, so pass the letter as the caption writes it.
void postAltLetter(HWND target, wchar_t letter);

// A click of the left mouse button in the middle of control, posted as the
// button-down and button-up messages that a click sends to it.
void postClick(HWND control);

}  // namespace e2e
