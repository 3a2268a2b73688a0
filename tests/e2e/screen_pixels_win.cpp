/*
 * Reads single screen pixels of a window and sorts colours by channel spread and brightness.
 * screenPixel turns a client point into screen coordinates. It reads only where that exact window
 * is hit, and reads through a screen device context that ScreenDc releases on every path.
 */
#include "screen_pixels_win.h"

#include <algorithm>

namespace e2e {
namespace {

class ScreenDc {
 public:
  // GetDC(nullptr) gives the whole screen's context. It can be null, which screenPixel checks.
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() {
    if (dc_ != nullptr) {
      ReleaseDC(nullptr, dc_);
    }
  }
  [[nodiscard]] HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// The gap between the strongest and weakest channel. For example, RGB(200, 50, 50) gives 200 - 50
// = 150.
int spread(COLORREF c) {
  const int r = GetRValue(c);
  const int g = GetGValue(c);
  const int b = GetBValue(c);
  return std::max({r, g, b}) - std::min({r, g, b});
}

int brightest(COLORREF c) { return std::max({GetRValue(c), GetGValue(c), GetBValue(c)}); }

}  // namespace

std::optional<COLORREF> screenPixel(HWND window, POINT point) {
  // WindowFromPoint returns the deepest child at the point. A point over one of window's child
  // controls therefore also gives nothing.
  if (!ClientToScreen(window, &point) || WindowFromPoint(point) != window) {
    return std::nullopt;
  }
  const ScreenDc screen;
  const COLORREF colour = screen.get() == nullptr ? CLR_INVALID : GetPixel(screen.get(), point.x, point.y);
  return colour == CLR_INVALID ? std::nullopt : std::optional<COLORREF>(colour);
}

bool isColourful(COLORREF colour) { return spread(colour) > 60; }

// For example, RGB(80, 80, 90): the brightest channel is 90 < 100 and the spread is 10 < 30, so it
// counts.
bool isDarkGrey(COLORREF colour) { return brightest(colour) < 100 && spread(colour) < 30; }

}  // namespace e2e
