// The one ASCII case fold of the runtime: names (of memory variables, of the
// kit's windows, controls and properties, in name masks) are compared
// without regard to the case of the letters a to z; every other byte,
// UTF-8 included, stands for itself.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace rt {

constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string asciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = asciiUpper(c);
  return upper;
}

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return asciiUpper(x) == asciiUpper(y); });
}

}  // namespace rt
