// Images from the program's resources, decoded for the controls.
#pragma once

#include <string_view>

#include "kit/handles_win.h"

namespace kit {

struct Bitmap {
  UniqueGdiObject handle;  // a 32-bit top-down DIB section, alpha premultiplied
  int width = 0;
  int height = 0;
};

// Decodes the PNG resource (type "PNG") of the name. An empty handle when the
// resource is missing or cannot be decoded.
Bitmap loadPngResource(std::string_view name);

}  // namespace kit
