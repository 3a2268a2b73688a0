// What another process's window shows on the screen, pixel by pixel. A pixel
// is read only where that window is the topmost one, so nothing that happens
// to lie over it is taken for its content.
#pragma once

#include <windows.h>

#include <optional>

namespace e2e {

// The colour at point (in window's client coordinates) on the screen, or
// nothing when another window covers that point or the screen cannot be read.
[[nodiscard]] std::optional<COLORREF> screenPixel(HWND window, POINT point);

// Saturated colour, as an image has and captions, frames and faces have not.
[[nodiscard]] bool isColourful(COLORREF colour);
// Dark grey to black, as caption text is drawn.
[[nodiscard]] bool isDarkGrey(COLORREF colour);

}  // namespace e2e
