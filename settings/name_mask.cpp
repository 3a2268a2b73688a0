#include "settings/name_mask.h"

#include "runtime/asciicase.h"

namespace settings {

bool matchNameMask(std::string_view name, std::string_view mask) {
  constexpr std::size_t kNoStar = std::string_view::npos;
  std::size_t n = 0;
  std::size_t m = 0;
  std::size_t star = kNoStar;  // the nearest asterisk behind the mismatch
  std::size_t starTook = 0;    // where in the name that asterisk's run ends
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      star = m++;
      starTook = n;
    } else if (m < mask.size() && (mask[m] == '?' || rt::asciiUpper(mask[m]) == rt::asciiUpper(name[n]))) {
      ++m;
      ++n;
    } else if (star != kNoStar) {
      // Let the asterisk take one more byte and go on matching behind it.
      m = star + 1;
      n = ++starTook;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace settings
