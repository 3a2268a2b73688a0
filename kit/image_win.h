// Images from the program's resources for the controls: icon resources whose
// images are 32-bit colour with alpha (PNG-compressed ones included), loaded
// by the system without COM.
#pragma once

#include <string_view>

#include "kit/handles_win.h"

namespace kit {

struct IconImage {
  UniqueIcon handle;
  int width = 0;
  int height = 0;
};

// The icon resource of the name in its own size. An empty handle when the
// resource is missing or cannot be loaded.
IconImage loadIconResource(std::string_view name);

}  // namespace kit
