// What the running kit Session lends its windows and controls.
#pragma once

#include <windows.h>

#include <string>

#include "kit/handles_win.h"

namespace kit {

// The kit's default control font.
inline constexpr const char* kDefaultFontName = "Arial";
inline constexpr int kDefaultFontPoints = 9;

struct FontArgs {
  std::string name = kDefaultFontName;
  int points = kDefaultFontPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
};

// The font at its size in points for the screen's pixels per inch (the
// program is DPI-aware); an empty owner when it cannot be made.
UniqueGdiObject createFont(const FontArgs& args);

// The default control font, Arial 9; valid while a Session lives.
HFONT defaultFont();

// Starts OLE for this thread on the first call; later calls do nothing, and it
// stays started until the Session ends. A failure raises a runtime error.
void startOle();

}  // namespace kit
