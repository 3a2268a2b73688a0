// The one crossing of texts to and from Windows: bytes under the active code
// page (UTF-8, or code page 437 under "EN") to UTF-16 and back. Windows build only.
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::wstring toWide(std::string_view text);
std::string fromWide(std::wstring_view text);

}  // namespace rt
