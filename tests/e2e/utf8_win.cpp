/*
 * Converts UTF-16 to UTF-8 with two WideCharToMultiByte calls: the first measures the result and
 * the second fills a string of that size.
 */
#include "utf8_win.h"

#include <windows.h>

namespace e2e {

std::string utf8(std::wstring_view text) {
  // Returns early because a length of 0 also means failure to WideCharToMultiByte. Lengths are
  // passed explicitly, so no terminator is counted.
  if (text.empty()) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace e2e
